#include "shop/MailList.h"

#include <cmath>

#include "engine/ui/Layout.h"
#include "shop/ShopCards.h"

namespace Core {

namespace {

/// Rows made beyond those that the list's height holds: one cut off at either end, and one for the way there.
constexpr size_t SpareRows = 3;

}  // namespace

void MailList::Show(std::vector<std::shared_ptr<MailObject>> entries, const Template<>& row, SetUp setUp) {
    const float scrolled = Scrolled();
    Object().DestroyChildren();
    _rows.clear();
    _entries = std::move(entries);
    _setUp = std::move(setUp);
    _first = 0;
    if (_entries.empty())
        return;

    _above = Object().AddChild("MailAbove").GetOrAdd<RectTransform>();
    auto& first = row.Instantiate(&Object()).Require<MailShopObject>();
    _rows.push_back(first);
    const auto* column = Object().Get<ColumnLayout>();
    _gap = column ? column->Spacing().y : 0;
    _stride = first.Object().Require<RectTransform>().PreferredHeight(0) + _gap;
    const float viewport = Object().Parent()->Require<RectTransform>().Size().y;
    const size_t wanted = static_cast<size_t>(std::ceil(viewport / std::max(_stride, 1.f))) + SpareRows;
    while (_rows.size() < std::min(wanted, _entries.size()))
        _rows.push_back(row.Instantiate(&Object()).Require<MailShopObject>());
    _below = Object().AddChild("MailBelow").GetOrAdd<RectTransform>();
    Place(FirstFor(scrolled));
}

void MailList::OnLateUpdate() {
    if (!_rows.empty() && FirstFor(Scrolled()) != _first)
        Place(FirstFor(Scrolled()));
}

float MailList::Scrolled() const {
    return std::max(Object().Require<RectTransform>().AnchoredPosition().y, 0.f);
}

size_t MailList::FirstFor(float scrolled) const {
    // The row cut off at the top is made, and one above it, so that a short way up shows no gap.
    const auto above = static_cast<size_t>(std::max(std::floor(scrolled / std::max(_stride, 1.f)) - 1, 0.f));
    return std::min(above, _entries.size() - _rows.size());
}

void MailList::Place(size_t first) {
    _first = first;
    for (size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i])
            _setUp(*_rows[i], _entries[first + i]);
    // Each spacer stands for its rows and the gaps between them; the column puts a gap on either side of it.
    const auto room = [this](size_t rows) { return static_cast<float>(rows) * _stride - _gap; };
    const size_t after = _entries.size() - first - _rows.size();
    _above->Object().SetActive(first > 0);
    _above->SetSizeDelta({0, room(first)});
    _below->Object().SetActive(after > 0);
    _below->SetSizeDelta({0, room(after)});
}

}  // namespace Core
