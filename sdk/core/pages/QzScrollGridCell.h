#pragma once
#include "engine/core/Component.h"

namespace Zorvik::Marlo::QzSDK {

// Where a cell of a scroll grid stands now: its column, its row from the top and the item it
// shows (column + row × columns), and which cell object it is (its creation number).
class QzScrollGridCell : public engine::Component {
public:
    int x() const { return _x; }
    int y() const { return _y; }
    int index() const { return _index; }
    int objIndex() const { return _objIndex; }

    void UpdatePos(int x, int y, int index) {
        _x = x;
        _y = y;
        _index = index;
    }
    void SetObjIndex(int objIndex) { _objIndex = objIndex; }

private:
    int _x = 0;
    int _y = 0;
    int _index = 0;
    int _objIndex = 0;
};

}  // namespace Zorvik::Marlo::QzSDK
