#pragma once
// The record of one puzzle piece, carried by every game object (the puzzle
// gives it meaning; every other object leaves it unset).

#include <string>
#include <vector>

#include "base/variable.h"
#include "base/vb_math.h"
#include "base/vb_text.h"

namespace quibbo {

struct PuzzlePieceMemento {
    Int16 m_nVelocityX = 0;
    Int16 m_nVelocityY = 0;
    Int16 m_nAccelerationX = 0;
    Int16 m_nAccelerationY = 0;
    Int16 m_nMass = 0;
    bool m_bMovable = false;
    Int16 m_nXPos = 0;
    Int16 m_nYPos = 0;
    Int16 m_nTemperature = 0;
    std::string m_strState;
    bool m_bVisible = false;
    std::string m_strName;
    Int16 m_nGridPosX = 0;
    Int16 m_nGridPosY = 0;
    std::string m_strType;
    std::vector<variable> m_ptrLayers;
    std::string m_strSubType;
    Int16 m_nAngle = 0;
    std::string m_strTag;

    // Every field, the type included, into `dest`, with a copy of the layers.
    void CopyVal(PuzzlePieceMemento& dest) const { dest = *this; }

    // Appends the layer unless the last layer already has that name.
    bool AddLayer(const std::string& name) {
        if (!m_ptrLayers.empty() && EqualsNoCase(m_ptrLayers.back().m_strName, name)) {
            return false;
        }
        m_ptrLayers.push_back({name, "", name});
        return true;
    }

    bool RemoveLayer(const std::string& name) {
        for (auto it = m_ptrLayers.begin(); it != m_ptrLayers.end(); ++it) {
            if (EqualsNoCase(it->m_strName, name)) {
                m_ptrLayers.erase(it);
                return true;
            }
        }
        return false;
    }
};

}  // namespace quibbo
