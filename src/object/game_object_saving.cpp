// Mementos: what an object and its subtree keep between visits.

#include "base/text_stream.h"
#include "object/game_object.h"
#include "object/game_object_memento.h"
#include "object/global_objects.h"

namespace quibbo {

void GameObject::CreateMemento(GameObjectMemento& memento) {
    // A pending run-state is not saved: the object comes back where it returns to.
    memento.m_strCurrentState = m_cReturnStates.empty() ? CurrentState() : m_cReturnStates.front();
    memento.m_nCurrentX = m_xpos;
    memento.m_nCurrentY = m_ypos;
    memento.m_strObjectName = m_ObjectName;
    memento.m_bIsVisible = m_Visible;
    for (const auto& child : m_Children.Items()) {
        auto childMemento = std::make_shared<GameObjectMemento>();
        child->CreateMemento(*childMemento);
        memento.m_ptrMementoChildren.Add(childMemento->m_strObjectName, childMemento);
    }
}

void GameObject::LoadMemento(const GameObjectMemento& memento) {
    DerivedObject()->ProcessState(memento.m_strCurrentState);
    m_ObjectName = memento.m_strObjectName;
    m_xpos = memento.m_nCurrentX;
    m_ypos = memento.m_nCurrentY;
    m_Visible = memento.m_bIsVisible;
    for (const auto& entry : memento.m_ptrMementoChildren) {
        const GameObjectMemento& childMemento = *entry.item;
        bool matched = false;
        for (const auto& child : m_Children.Items()) {
            if (EqualsNoCase(child->ObjectName(), childMemento.m_strObjectName)) {
                child->LoadMemento(childMemento);
                matched = true;
            }
        }
        if (matched) {
            continue;
        }
        // A global object that was a child when saved comes back as one,
        // neither turned on nor checked for a duplicate.
        for (const auto& global : g_cGlobalObjects.Items()) {
            if (EqualsNoCase(global->ObjectName(), childMemento.m_strObjectName)) {
                global->LoadMemento(childMemento);
                m_Children.Add(global->ObjectName(), global);
            }
        }
    }
}

std::string GameObject::GetObjHeader(TextStream& savedFile) {
    savedFile.ReadLine();  // "begin", not checked
    return savedFile.ReadLine();
}

}  // namespace quibbo
