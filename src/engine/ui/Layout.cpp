#include "engine/ui/Layout.h"

namespace Engine {

namespace {

/// The members of a row or a column, seen along its length.
class Line {
public:
    /// `breadth` is a column's inner width; a row has none.
    Line(const std::vector<RectTransform*>& members, float spacing, std::optional<float> breadth = {})
        : _gaps(spacing * static_cast<float>(std::max<size_t>(members.size(), 1) - 1)) {
        for (RectTransform* member : members) {
            const Vec2 given = member->GivenSize();
            _members.push_back(breadth ? Member{given.y, member->PreferredHeight(given.x > 0 ? given.x : *breadth)}
                                       : Member{given.x, member->PreferredWidth()});
            _members.back().grow = member->Grow();
            _totalGrow += member->Grow();
        }
    }

    /// The least length at which every member gets what it prefers.
    float PreferredLength() const {
        float share = 0;
        for (const Member& member : _members)
            if (member.grow > 0)
                share = std::max(share, (member.preferred - member.given) / member.grow);
        return BaseLength() + share * _totalGrow;
    }

    std::vector<float> Divide(float length) const {
        const float spare = length - BaseLength();
        float yielding = 0;
        for (const Member& member : _members)
            yielding += member.Base() - member.given;

        std::vector<float> lengths;
        for (const Member& member : _members) {
            float extra = 0;
            if (spare > 0 && member.grow > 0)
                extra = spare * member.grow / _totalGrow;
            else if (spare < 0 && yielding > 0)
                extra = std::max(spare / yielding, -1.f) * (member.Base() - member.given);
            lengths.push_back(member.Base() + extra);
        }
        return lengths;
    }

    float Span(const std::vector<float>& lengths) const {
        float span = _gaps;
        for (const float length : lengths)
            span += length;
        return span;
    }

private:
    struct Member {
        float given = 0;
        float preferred = 0;
        float grow = 0;

        float Base() const { return grow > 0 ? given : preferred; }
    };

    float BaseLength() const {
        float length = _gaps;
        for (const Member& member : _members)
            length += member.Base();
        return length;
    }

    std::vector<Member> _members;
    float _gaps;
    float _totalGrow = 0;
};

}  // namespace

void Layout::SetPadding(Edges padding) {
    _padding = padding;
    Rectangle().Invalidate();
}

void Layout::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    Rectangle().Invalidate();
}

void Layout::SetAlignment(Vec2 alignment) {
    _alignment = alignment;
    Rectangle().Invalidate();
}

void Layout::OnAttached() {
    Widget::OnAttached();
    Rectangle()._layout = this;
}

std::vector<RectTransform*> Layout::Members() const {
    std::vector<RectTransform*> members;
    for (const SceneObject* child : Object().Children())
        if (child->IsActiveSelf() && child->IsDoomed() == Object().IsDoomed())
            if (RectTransform* member = RectTransform::Of(*child); member && !member->_ignoresLayout)
                members.push_back(member);
    return members;
}

void Layout::Put(RectTransform& member, Vec2 topLeft, Vec2 size) {
    member._slot = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
}

Vec2 Layout::InnerSize() const {
    return glm::max(Rectangle().Size() - _padding.Sum(), 0.f);
}

Vec2 Layout::BlockCorner(Vec2 size) const {
    const Area inner = _padding.Shrink(Rectangle().LocalArea());
    return inner.min + (inner.Size() - size) * _alignment + Vec2(0, size.y);
}

float RowLayout::ContentWidth() {
    return Line(Members(), _spacing.x).PreferredLength() + _padding.Sum().x;
}

float RowLayout::ContentHeight(float width) {
    const std::vector<RectTransform*> members = Members();
    const std::vector<float> widths = Line(members, _spacing.x).Divide(width - _padding.Sum().x);
    float height = 0;
    for (size_t i = 0; i < members.size(); ++i)
        height = std::max(height, members[i]->PreferredHeight(widths[i]));
    return height + _padding.Sum().y;
}

void RowLayout::Arrange() {
    const std::vector<RectTransform*> members = Members();
    const Line line(members, _spacing.x);
    const std::vector<float> widths = line.Divide(InnerSize().x);
    float x = BlockCorner({line.Span(widths), 0}).x;
    for (size_t i = 0; i < members.size(); ++i) {
        const float given = members[i]->GivenSize().y;
        const Vec2 size(widths[i], given > 0 ? given : InnerSize().y);
        Put(*members[i], {x, BlockCorner(size).y}, size);
        x += size.x + _spacing.x;
    }
}

float ColumnLayout::ContentWidth() {
    float width = 0;
    for (RectTransform* member : Members())
        width = std::max(width, member->PreferredWidth());
    return width + _padding.Sum().x;
}

float ColumnLayout::ContentHeight(float width) {
    return Line(Members(), _spacing.y, std::max(width - _padding.Sum().x, 0.f)).PreferredLength() + _padding.Sum().y;
}

void ColumnLayout::Arrange() {
    const std::vector<RectTransform*> members = Members();
    const Line line(members, _spacing.y, InnerSize().x);
    const std::vector<float> heights = line.Divide(InnerSize().y);
    float y = BlockCorner({0, line.Span(heights)}).y;
    for (size_t i = 0; i < members.size(); ++i) {
        const float given = members[i]->GivenSize().x;
        const Vec2 size(given > 0 ? given : InnerSize().x, heights[i]);
        Put(*members[i], {BlockCorner(size).x, y}, size);
        y -= size.y + _spacing.y;
    }
}

void GridLayout::SetCellSize(Vec2 size) {
    _cellSize = size;
    Rectangle().Invalidate();
}

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    Rectangle().Invalidate();
}

int GridLayout::ColumnsWithin(float innerWidth) const {
    if (_columns > 0)
        return _columns;
    return std::max(static_cast<int>((innerWidth + _spacing.x + 0.01f) / std::max(_cellSize.x + _spacing.x, 1.f)), 1);
}

Vec2 GridLayout::BlockSize(int columns) const {
    const int rows = (static_cast<int>(Members().size()) + columns - 1) / columns;
    return glm::max(Vec2(columns, rows) * (_cellSize + _spacing) - _spacing, 0.f);
}

float GridLayout::ContentWidth() {
    return BlockSize(_columns > 0 ? _columns : std::max(static_cast<int>(Members().size()), 1)).x + _padding.Sum().x;
}

float GridLayout::ContentHeight(float width) {
    return BlockSize(ColumnsWithin(width - _padding.Sum().x)).y + _padding.Sum().y;
}

void GridLayout::Arrange() {
    const int columns = ColumnsWithin(InnerSize().x);
    const Vec2 corner = BlockCorner(BlockSize(columns));
    int index = 0;
    for (RectTransform* member : Members()) {
        Put(*member, corner + Vec2(index % columns, -(index / columns)) * (_cellSize + _spacing), _cellSize);
        ++index;
    }
}

void SizeFitter::OnAttached() {
    Widget::OnAttached();
    Rectangle()._fitter = this;
}

}  // namespace Engine
