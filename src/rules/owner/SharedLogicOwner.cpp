#include "rules/owner/SharedLogicOwner.h"

#include <algorithm>
#include <set>

#include "base/DamagedFile.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/Host.h"
#include "core/SharedTime.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/definitions/Definitions.h"
#include "rules/migrations/SavesMigrationModule.h"
#include "rules/owner/PreviousSave.h"
#include "rules/owner/ServerMode.h"

namespace ConcreteSharedLogic {

SharedLogicOwner::SharedLogicOwner(IOwnerHost& host, std::optional<Networking::NetworkConfig> server) : _host(host) {
    _host.SetTimeScale(1);
    SharedTime::UseLocalState = !server;
    if (server)
        _server = std::make_unique<ServerMode>(*this, host, std::move(*server));
    else
        InitializeLocal();
}

SharedLogicOwner::~SharedLogicOwner() = default;

namespace {

/// A file that is not read, as it cannot be a save.
struct LargerThanAnySave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bytes of a save file, or none when there is none. Raises what makes the file unusable.
std::optional<Bytes> Read(const std::filesystem::path& file) {
    Files::Reading<Bytes> saved = Files::ReadAtMost(file, SharedLogicOwner::LargestSave);
    switch (saved.outcome) {
    case Files::ReadOutcome::Missing: return std::nullopt;
    case Files::ReadOutcome::NotAFile: throw std::runtime_error("it is no regular file");
    case Files::ReadOutcome::TooLarge: throw LargerThanAnySave("it is larger than any save");
    case Files::ReadOutcome::Read: break;
    }
    return std::move(saved.content);
}

/// The core of a save file, or none when there is none. Raises what makes the file unusable.
std::unique_ptr<SharedLogicCore> Load(const std::filesystem::path& file) {
    const std::optional<Bytes> saved = Read(file);
    if (!saved)
        return nullptr;
    std::unique_ptr<SharedLogicCore> core = ConcreteSLCreater::CreateNewSharedLogic(*saved);
    core->CheckSavedStates();
    return core;
}

/// The save before the last, which the last is measured against, by its keys; none when there is none or it cannot be
/// used. One that cannot be used is left in its place, for the next save replaces it.
std::optional<PreviousSave> OpenToCompare(const std::filesystem::path& file) {
    try {
        const std::optional<Bytes> saved = Read(file);
        if (!saved)
            return std::nullopt;
        return PreviousSave(*saved);
    } catch (const DamagedFile&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("The save before the last cannot be used, and the last is not measured against it: {0}",
                     error.what());
        return std::nullopt;
    }
}

/// The module type of a key that the core knows.
const ModuleType& TypeOf(const SharedLogicCore& core, int32_t hash) {
    return **std::ranges::find(core.AvailableTypes(), hash, &ModuleType::Hash);
}

/// Whether a state under a key of no module type could be the lost state of this type, its key damaged: it decodes as
/// that type's and reads back whole.
bool CouldBe(const ModuleType& type, const Bytes& stray) {
    try {
        StateReading reading;
        type.CheckState(stray, reading);
        return reading.Whole();
    } catch (const DamagedFile&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

/// The parts that a save lacks and that the player may have had: those that the save before it holds, and those whose
/// state an entry under a key of no module type could be. Puts into `couldBeLost` the keys of those entries.
std::vector<const ModuleType*> LostParts(const SharedLogicCore& core, const PreviousSave* before,
                                         std::set<int32_t>& couldBeLost) {
    const std::vector<int32_t> strays = core.UnknownSavedStates();
    std::vector<const ModuleType*> parts;
    for (const ModuleType* type : core.AvailableTypes()) {
        if (core.HasSavedState(type->Hash()))
            continue;
        bool lost = before && before->Holds(type->Hash());
        for (const int32_t stray : strays)
            if (CouldBe(*type, *core.SavedState(stray))) {
                couldBeLost.insert(stray);
                lost = true;
            }
        if (lost)
            parts.push_back(type);
    }
    return parts;
}

/// How the save before the last read its state of a part; none when it holds none or cannot be read there.
std::optional<StateReading> EarlierReading(const ModuleType& type, PreviousSave& before) {
    try {
        return before.Read(type);
    } catch (const DamagedFile&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("The save before the last cannot tell whether {0} is whole: {1}", type.Name(), error.what());
        return std::nullopt;
    }
}

/// The key of the text that tells why a write failed: "<stem>_description" blames a full device, the others what they
/// name.
std::string FailureDescription(std::string_view stem, std::error_code error) {
    switch (Files::FailureOf(error)) {
    case Files::WriteFailure::NoSpace: return Format("{0}_description", stem);
    case Files::WriteFailure::NotAllowed: return Format("{0}_not_allowed_description", stem);
    case Files::WriteFailure::Held: return Format("{0}_held_description", stem);
    case Files::WriteFailure::Other: break;
    }
    return Format("{0}_other_description", stem);
}

}  // namespace

void SharedLogicOwner::InitializeLocal() {
    // Loading a save reads the game data. Broken data must stop the game here, and not be taken for a damaged save.
    Definitions::ItemsHashMap();
    try {
        FinishLastSave();
    } catch (const std::system_error& error) {
        Log::Error("What the last save left halfway cannot be taken up, and nothing is saved until it can: {0}",
                   error.what());
    }

    LoadProblem last = LoadProblem::None, previous = LoadProblem::None;
    SharedLogic = LoadOrSetAside(GetSavePath(), last);
    if (SharedLogic) {
        std::optional<PreviousSave> before = OpenToCompare(GetPreviousSavePath());
        const Losses losses = Measure(GetSavePath(), *SharedLogic, before ? &*before : nullptr, Against::ThePrevious);
        if (losses.lost.empty()) {
            GoOnWhole(*SharedLogic, losses);
        } else {
            // Going back brings back only what the save before it holds whole. One that cannot be used is set aside
            // either way, as the next save would replace it.
            Losses previousLosses;
            std::unique_ptr<SharedLogicCore> whole =
                LoadWholeOrSetAside(GetPreviousSavePath(), previous, previousLosses);
            if (whole && losses.previousAnswers) {
                GoOnWhole(*whole, previousLosses);
                _toSetAside.push_back({GetSavePath(), "damaged"});
                SharedLogic = std::move(whole);
                last = LoadProblem::Damaged;
                Log::Warning("The game goes on from the previous save");
            } else {
                GoOnWithoutLostEntries(GetSavePath(), *SharedLogic, losses);
                last = LoadProblem::Partial;
            }
        }
    } else if (last != LoadProblem::Newer) {
        // A save from a newer version is whole: going on from an older one would split the player's progress in two.
        SharedLogic = LoadOrSetAside(GetPreviousSavePath(), previous);
        if (SharedLogic && last == LoadProblem::None) {
            last = LoadProblem::Missing;
            Log::Warning("There is no save.bin beside the previous save, so the game goes on from that one");
        } else if (SharedLogic) {
            Log::Warning("The game goes on from the previous save");
        }
        if (SharedLogic) {
            const Losses losses = Measure(GetPreviousSavePath(), *SharedLogic, nullptr, Against::Nothing);
            if (losses.lost.empty()) {
                GoOnWhole(*SharedLogic, losses);
            } else {
                GoOnWithoutLostEntries(GetPreviousSavePath(), *SharedLogic, losses);
                previous = LoadProblem::Partial;
            }
        }
    }
    if (SharedLogic) {
        if (last == LoadProblem::Partial || previous == LoadProblem::Partial)
            _loadProblem = LoadProblem::Partial;
        else if (last == LoadProblem::None || last == LoadProblem::Missing)
            _loadProblem = last;
        else
            _loadProblem = LoadProblem::Restored;
    } else {
        _loadProblem = last != LoadProblem::None ? last : previous;
        if (_loadProblem != LoadProblem::None)
            Log::Warning("No save can be used, so a new game starts");
        if (last == LoadProblem::Newer)
            SetAsideBesideNewer();
        SharedLogic = ConcreteSLCreater::CreateNewSharedLogic();
    }
    KeepNoticeUntilTold();
    SetAsideWhatIsNoFile(GetPreviousSavePath());
    try {
        SetAside();
    } catch (const std::exception& error) {
        Log::Error("An unusable save cannot be set aside, and nothing is saved until it can: {0}", error.what());
    }
    IsInitialized = true;
}

std::unique_ptr<SharedLogicCore> SharedLogicOwner::LoadOrSetAside(const std::filesystem::path& file,
                                                                  LoadProblem& problem) {
    try {
        return Load(file);
    } catch (const DamagedFile&) {
        throw;  // the game's own data, and no fault of the save's
    } catch (const std::exception& error) {
        Log::Error("The save cannot be used: {0}: {1}", file.filename().string(), error.what());
        const bool newer = dynamic_cast<const DeprecatedClientExcepton*>(&error);
        problem = newer ? LoadProblem::Newer : LoadProblem::Damaged;
        _toSetAside.push_back({file, newer ? "newer" : "damaged"});
        return nullptr;
    }
}

std::unique_ptr<SharedLogicCore> SharedLogicOwner::LoadWholeOrSetAside(const std::filesystem::path& file,
                                                                       LoadProblem& problem, Losses& losses) {
    std::unique_ptr<SharedLogicCore> core = LoadOrSetAside(file, problem);
    if (!core)
        return nullptr;
    losses = Measure(file, *core, nullptr, Against::Nothing);
    if (!losses.lost.empty()) {
        problem = LoadProblem::Damaged;
        _toSetAside.push_back({file, "damaged"});
        return nullptr;
    }
    return core;
}

// Entries never leave a document that the game wrote: no module type is ever taken out of the game, and the state of
// one that a run never asks for passes through its saves. Only a reset of progress takes them away, and it deletes
// both saves, the one before the last first. Nor does a member leave a record: members are only ever appended, so a
// record of fewer members is either what an older build wrote of it, as the save before it then shows, or damage.
SharedLogicOwner::Losses SharedLogicOwner::Measure(const std::filesystem::path& file, SharedLogicCore& core,
                                                   PreviousSave* before, Against against) {
    Losses losses;
    bool answered = before != nullptr;
    const std::string name = file.filename().string();

    std::set<int32_t> couldBeLost;
    const std::vector<const ModuleType*> lostParts = LostParts(core, before, couldBeLost);
    for (const int32_t key : core.UnknownSavedStates())
        if (couldBeLost.contains(key))
            losses.lost.push_back(Format("it holds a state under {0}, which is no part's key", key));
        else
            Log::Warning("{0} holds a state under {1}, which is no part's key and no lost part's state: it is left out",
                         name, key);
    for (const ModuleType* type : lostParts) {
        losses.parts.push_back(type);
        losses.startAnew.push_back(type);
        if (before && before->Holds(type->Hash()))
            losses.lost.push_back(Format("it lacks the state of {0}, which the save before it holds", type->Name()));
        else
            answered = false;
    }

    const bool migrated = core.Get<SavesMigrationModule>().Migrated();
    for (const auto& [hash, reading] : core.Readings()) {
        if (reading.Whole())
            continue;
        const ModuleType& type = TypeOf(core, hash);
        if (migrated) {
            losses.unsaid.push_back(
                Format("{0} is read as repaired: the save was migrated from an older version", type.Name()));
            continue;
        }
        std::optional<std::optional<StateReading>> earlier;
        const auto earlierReading = [&]() -> const std::optional<StateReading>& {
            if (!earlier)
                earlier = before ? EarlierReading(type, *before) : std::nullopt;
            return *earlier;
        };
        std::vector<std::string> damage;
        bool partAnswered = true;
        if (!reading.readsBack)
            damage.emplace_back("written again it does not give what it was read from");
        for (const std::string& what : reading.lacking)
            damage.push_back(Format("it names {0}, which the save does not hold", what));
        for (const StoredLayout::Shorter& shorter : reading.layout.Shorters()) {
            const std::optional<size_t> stored = against == Against::Nothing ? std::nullopt
                                                 : earlierReading() ? earlierReading()->layout.StoredOf(*shorter.kind)
                                                                    : std::nullopt;
            if (against == Against::Nothing || (stored && *stored <= shorter.stored)) {
                losses.unsaid.push_back(
                    Format("{0} reads {1}, as a new game has them, for an older build did not store them", type.Name(),
                           shorter.Describe()));
                continue;
            }
            damage.push_back(Format(
                "it lacks {0}, {1}", shorter.Describe(),
                stored ? "which the save before it holds" : "and no save before it tells an older layout from a cut"));
            partAnswered = partAnswered && stored.has_value();
        }
        if (damage.empty())
            continue;
        // Where the save before it has no record of a kind that this one holds, it cannot tell what that was.
        answered = answered && partAnswered && earlierReading() && earlierReading()->readsBack &&
                   earlierReading()->layout.Covers(reading.layout);
        losses.parts.push_back(&type);
        losses.lost.push_back(Format("its state of {0}: {1}", type.Name(), Join(damage, ", ")));
    }
    losses.previousAnswers = answered;
    if (!losses.lost.empty())
        Log::Error("The save cannot be used: {0}: {1}", name, Join(losses.lost, "; "));
    return losses;
}

void SharedLogicOwner::GoOnWhole(SharedLogicCore& core, const Losses& losses) {
    for (const std::string& line : losses.unsaid)
        Log::Warning(line);
    core.ForgetUnknownSavedStates();
    EncodeRepairedAgain(core);
}

// A part that no module asks for in a run passes through its saves byte for byte: as it was read, and not as it was
// stored, or every later start would find the same repair again.
void SharedLogicOwner::EncodeRepairedAgain(SharedLogicCore& core) {
    for (const auto& [hash, reading] : core.Readings())
        if (!reading.Whole())
            core.EncodeSavedStateAgain(hash);
}

void SharedLogicOwner::GoOnWithoutLostEntries(const std::filesystem::path& file, SharedLogicCore& core,
                                              const Losses& losses) {
    Log::Warning("No whole save is left, so the game goes on from what {0} holds", file.filename().string());
    for (const ModuleType* part : losses.parts)
        if (std::ranges::find(losses.startAnew, part) != losses.startAnew.end())
            Log::Warning("{0} starts anew: the damaged save holds no state of it", part->Name());
        else
            Log::Warning("{0} goes on from what the damaged save holds of it", part->Name());
    for (const std::string& line : losses.unsaid)
        Log::Warning(line);
    core.ForgetUnknownSavedStates();
    EncodeRepairedAgain(core);
    _lostParts.insert(_lostParts.end(), losses.parts.begin(), losses.parts.end());
    _toSetAside.push_back({file, "damaged", true});
}

// The save before the last is of the newer game, which this one does not grow from: going back to it would split the
// player's progress in two. It goes aside before the newer save does, so that a start stopped in between still finds
// the newer save, and never the old one alone.
void SharedLogicOwner::SetAsideBesideNewer() {
    std::error_code error;
    if (std::filesystem::symlink_status(GetPreviousSavePath(), error).type() != std::filesystem::file_type::not_found)
        _toSetAside.insert(_toSetAside.begin(), {GetPreviousSavePath(), std::string(BesideNewer)});
}

// Nothing but what could be a save is kept at that name: with anything else there, no save would be kept before the
// last, and a file too large to be a save would be replaced unread.
void SharedLogicOwner::SetAsideWhatIsNoFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found ||
        std::ranges::any_of(_toSetAside, [&](const Aside& aside) { return aside.file == file; }))
        return;
    if (type != std::filesystem::file_type::regular)
        Log::Warning("{0} is no regular file", file.filename().string());
    else if (const uintmax_t size = std::filesystem::file_size(file, error); !error && size > LargestSave)
        Log::Warning("{0} is larger than any save", file.filename().string());
    else
        return;
    _toSetAside.push_back({file, "damaged"});
}

void SharedLogicOwner::FinishLastSave() const {
    // A save of a newer version is whole: it is kept, as the newer save itself is.
    Files::FinishKeepingPrevious(GetSavePath(), GetPreviousSavePath(), [](const std::filesystem::path& file) {
        try {
            const std::optional<Bytes> saved = Read(file);
            return saved && ConcreteSLCreater::CreateNewSharedLogic(*saved) ? Files::Verdict::Whole
                                                                            : Files::Verdict::NotWhole;
        } catch (const DamagedFile&) {
            throw;
        } catch (const DeprecatedClientExcepton&) {
            return Files::Verdict::Whole;
        } catch (const LargerThanAnySave&) {
            return Files::Verdict::Unread;
        } catch (const std::exception& error) {
            Log::Warning("{0} cannot be used: {1}", file.filename().string(), error.what());
            return Files::Verdict::NotWhole;
        }
    });
}

void SharedLogicOwner::KeepNoticeUntilTold() {
    if (_loadProblem != LoadProblem::None) {
        std::vector<std::string> parts;
        for (const ModuleType* part : _lostParts)
            parts.emplace_back(part->Name());
        _host.SetPreferenceText(SaveNoticeOwed, NameOf(_loadProblem));
        _host.SetPreferenceText(SaveNoticeOwedParts, Join(parts, " "));
        return;
    }
    const std::optional<LoadProblem> owed = TryParseEnum<LoadProblem>(_host.GetPreferenceText(SaveNoticeOwed));
    if (!owed || *owed == LoadProblem::None)
        return;
    Log::Warning("The player is yet to be told what an earlier start found: the save was {0}", NameOf(*owed));
    _loadProblem = *owed;
    // The parts that an earlier start found lost, which this start's save may no longer show.
    for (const std::string& name : Split(_host.GetPreferenceText(SaveNoticeOwedParts), ' '))
        for (const ModuleType* type : ConcreteSLCreater::ConcreteLogicTypes())
            if (type->Name() == name)
                _lostParts.push_back(type);
}

void SharedLogicOwner::SetAside() {
    while (!_toSetAside.empty()) {
        const Aside& aside = _toSetAside.front();
        if (aside.copy)
            Log::Warning("A copy of the damaged save is kept as {0}",
                         Files::CopyAside(aside.file, aside.label).string());
        else if (aside.label == BesideNewer)
            Log::Warning(
                "The save that was before the newer one is kept as {0}, and the new game does not go back to it",
                Files::SetAside(aside.file, aside.label).string());
        else
            Log::Warning("The unusable save is kept as {0}", Files::SetAside(aside.file, aside.label).string());
        _toSetAside.erase(_toSetAside.begin());
    }
}

void SharedLogicOwner::ReportSetAsideSave() {
    if (_loadProblem == LoadProblem::None || _loadProblemReported)
        return;
    const auto [title, description] = [&]() -> std::pair<const char*, const char*> {
        switch (_loadProblem) {
        case LoadProblem::Newer: return {"save_newer_title", "save_newer_description"};
        case LoadProblem::Restored: return {"save_restored_title", "save_restored_description"};
        case LoadProblem::Partial: return {"save_partial_title", "save_partial_description"};
        case LoadProblem::Missing: return {"save_restored_title", "save_missing_description"};
        default: return {"save_damaged_title", "save_damaged_description"};
        }
    }();
    _loadProblemReported =
        _host.ShowDialog(_loadProblem == LoadProblem::Partial ? LostPartsNotice(_host, _lostParts)
                                                              : LocalizedDialog(title, description, "ok_key", [] {}));
    if (_loadProblemReported) {
        _host.DeletePreference(SaveNoticeOwed);
        _host.DeletePreference(SaveNoticeOwedParts);
    }
}

OwnerDialog SharedLogicOwner::LostPartsNotice(IOwnerHost& host, const std::vector<const ModuleType*>& parts) {
    std::vector<std::string> names;
    for (const ModuleType* part : parts)
        names.push_back(host.Localize(Format("save_part_{0}", part->Name())));
    return {.title = host.Localize("save_partial_title"),
            .description = Format(host.Localize("save_partial_description"), Join(names, "; ")),
            .yesButtonName = host.Localize("ok_key"),
            .yesAction = [] {}};
}

// One message for the save and the preferences alike, for they fail together when the device is full. It says why
// the save failed, or else why the preferences did.
void SharedLogicOwner::ReportUnsaved() {
    const std::error_code error = UnsavedError();
    if (!error) {
        _unsavedReported = false;
        return;
    }
    if (_unsavedReported)
        return;
    _unsavedReported = _host.ShowDialog(
        LocalizedDialog("save_failed_title", FailureDescription("save_failed", error), "ok_key", [] {}));
    if (_unsavedReported)
        Log::Warning("The player is told that the game cannot be saved: {0}", error.message());
}

void SharedLogicOwner::Start() {
    if (_server)
        _server->Start();
    else
        Log::Info("Local initialization done");
}

void SharedLogicOwner::Update(float deltaTime) {
    if (_server)
        _server->Update(deltaTime);
    ReportUnsaved();
}

void SharedLogicOwner::Save() {
    try {
        if (_server)
            _server->Save();
        else
            SaveLocal();
        _saveError.clear();
    } catch (const std::exception& error) {
        Log::Error("The game could not be saved: {0}", error.what());
        // The server mode's failures are the connection's, which it reports itself.
        if (!_server) {
            const auto* system = dynamic_cast<const std::system_error*>(&error);
            _saveError = system ? system->code() : std::make_error_code(std::errc::io_error);
        }
    }
    // They fail with the save when the device is full, and have room again with it.
    _host.RetryPreferences();
}

std::error_code SharedLogicOwner::UnsavedError() const {
    return _saveError ? _saveError : _host.PreferencesWriteError();
}

bool SharedLogicOwner::SaveToQuit() {
    Save();
    const std::error_code error = UnsavedError();
    if (!error)
        return true;
    // Whatever else is open stays, for the player to find on going back: it may be a notice that nothing tells again,
    // such as the one that the game goes on from the previous save.
    _unsavedReported = _host.ShowDialogInFront(QuitUnsavedQuestion(_host, error));
    if (_unsavedReported)
        Log::Warning("The player is asked whether to quit although the game cannot be saved");
    // A game that cannot ask ends, rather than keep a window open that does not close.
    return !_unsavedReported;
}

OwnerDialog SharedLogicOwner::QuitUnsavedQuestion(IOwnerHost& host, std::error_code error) {
    return {.title = host.Localize("quit_unsaved_title"),
            .description = host.Localize(FailureDescription("quit_unsaved", error)),
            .yesButtonName = host.Localize("quit_unsaved_quit"),
            .yesAction = [&host] { host.Quit(); },
            .noButtonName = host.Localize("quit_unsaved_back"),
            .noAction = [] {}};
}

void SharedLogicOwner::SaveLocal() {
    if (!SharedLogic || _progressDeleted)
        return;
    SetAside();
    // Once taken up at the start, unless that failed: the old save that it may hold is never cleared away unread.
    FinishLastSave();
    SharedLogic->UpdateSerializedState();
    Files::WriteDurablyKeepingPrevious(GetSavePath(), GetPreviousSavePath(), SharedLogic->SerializedState());
}

void SharedLogicOwner::DeleteSave() {
    Log::Info("Deleting save");
    if (_server)
        return _server->DeleteSave();
    DeleteLocalSave();
    _progressDeleted = true;
    _host.FullReload();
}

void SharedLogicOwner::DeleteLocalSave() const {
    PrintSavePath();
    // In this order, a reset stopped halfway leaves the last save whole and alone, as though it had not been asked
    // for. The other way round, the next start would go on from the save before the last.
    Files::Remove(GetPreviousSavePath());
    Files::Remove(GetSavePath());
}

std::filesystem::path SharedLogicOwner::GetSavePath() const {
    return _host.DataFolder() / "save.bin";
}

std::filesystem::path SharedLogicOwner::GetPreviousSavePath() const {
    return _host.DataFolder() / "save.bin.previous";
}

void SharedLogicOwner::PrintSavePath() const {
    Log::Info(GetSavePath().string());
}

Networking::ConnectionState SharedLogicOwner::GetConnectionState() const {
    return _server ? _server->GetConnectionState() : Networking::ConnectionState::Disconnected;
}

float SharedLogicOwner::WithoutInternetTime() const {
    return _server ? _server->WithoutInternetTime() : 0;
}

void SharedLogicOwner::ProceedSocialConnection() {
    if (_server)
        _server->ProceedSocialConnection();
}

void SharedLogicOwner::ProceedSocialSignOut() {
    if (_server)
        _server->ProceedSocialSignOut();
}

void SharedLogicOwner::SetServerIpAndPort() {
    if (_server)
        _server->SetServerIpAndPort();
}

}  // namespace ConcreteSharedLogic
