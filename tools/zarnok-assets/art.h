#pragma once
// The picture recipes. Each Make* function draws one object's (or one screen's)
// pictures and writes its bitmap, frames file and region files into the title.

namespace zarnok {

void MakeMascot();
void MakeDoctor();
void MakePatients();
void MakeLabPatient();  // Pip, in the light lab
void MakeVisitor();

void MakeToolPictures();  // tray icons, cursors, shelf items, tray and its arrows

void MakeIntro();
void MakeHall();
void MakeRooms();
void MakeToolRoom();
void MakeElevator();
void MakeCursorLayer();
void MakeCanvasStub();
void MakeLab();  // the light lab: board, pieces, piece menu, buttons, invention

void MakeDialogs();  // the launcher and its dialogs

}  // namespace zarnok
