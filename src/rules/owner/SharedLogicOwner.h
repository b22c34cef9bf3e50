#pragma once

#include "base/EnumNames.h"
#include "core/OwnerHost.h"
#include "core/SharedLogicCore.h"
#include "core/network/ConnectionState.h"
#include "core/network/NetworkConfig.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

class PreviousSave;
class ServerMode;

/// Owns the game's one core, and loads and saves it.
///
/// In the local mode, which the game ships in, the core exists from construction on and lives in "save.bin", with the
/// save before it in "save.bin.previous". A save that cannot be used is never overwritten: it is renamed, and the game
/// goes on from the previous one when that reads, else from a new game. A save that reads but has lost a part (an
/// entry gone, or a key damaged) is damaged too; where there is no whole save before it, the game goes on from what it
/// holds, the lost parts start anew, and a copy of it is kept. In the server mode there is no core until `Update` has
/// fetched it from the server. Destroying the owner does not save.
class SharedLogicOwner : public Owner {
public:
    /// The preference that holds 1 while the player is signed in.
    static constexpr std::string_view IsSocialConnected = "UsingSocialFlag";
    /// The preference that holds what the player is yet to be told about the save found at a start, from the start
    /// that found it until it is told.
    static constexpr std::string_view SaveNoticeOwed = "SaveNoticeOwed";
    /// The parts that a notice of a save that lost some is to name, by their names.
    static constexpr std::string_view SaveNoticeOwedParts = "SaveNoticeOwedParts";
    /// Seconds.
    static constexpr int TimeToShowWarningWirhoutInternet = 20;
    static constexpr int TimeToRestartWithoutInternet = 30;

    /// Giving a server selects the server mode. The host must outlive the owner and its dialogs.
    explicit SharedLogicOwner(IOwnerHost& host, std::optional<Networking::NetworkConfig> server = std::nullopt);
    ~SharedLogicOwner();

    /// Once, on the first frame.
    void Start();
    /// Every frame. It tells the player when saving has begun to fail.
    void Update(float deltaTime);

    /// Bytes: far more than any save holds (a long-played game's holds about 6 KB). A larger file is a damaged save.
    static constexpr size_t LargestSave = size_t{16} << 20;

    /// Tells the player, once, that the save was set aside, if it was. To be called when a dialog can be shown.
    void ReportSetAsideSave();

    /// Saves, and tries again the preferences that wait to be written. A failure is logged and leaves the previous save
    /// whole. The player is told by the next `Update`, once until a save and the preferences have both been written
    /// again.
    void Save();
    /// Saves on the way out, and answers whether the game may end now. While the save or the preferences still cannot
    /// be written it asks the player instead whether to quit anyway, which ends the game through the host, or to go
    /// back and mend what the question names. The question stands in front of any dialog that is open, which the player
    /// finds again on going back, and tells the player of the failure as `Update` would.
    bool SaveToQuit();
    /// Why the last save failed, or else why the preferences did; no error while both are written.
    std::error_code UnsavedError() const;
    /// Why the last save failed; no error when it was written.
    std::error_code SaveError() const { return _saveError; }
    /// What `SaveToQuit` asks, in the texts of `host`, for a write that failed with `error`; quitting anyway ends the
    /// game through `host`.
    static OwnerDialog QuitUnsavedQuestion(IOwnerHost& host, std::error_code error);
    /// What the player is told of a save that the game goes on from although it lost `parts`, in the texts of `host`.
    static OwnerDialog LostPartsNotice(IOwnerHost& host, const std::vector<const ModuleType*>& parts);
    /// Resets all progress. The local mode deletes the file, never saves again and asks for a full reload.
    void DeleteSave();
    /// Both generations.
    void DeleteLocalSave() const;
    std::filesystem::path GetSavePath() const;
    /// The save before the last, which the game goes on from when the last cannot be read.
    std::filesystem::path GetPreviousSavePath() const;
    void PrintSavePath() const;

    /// Whether a server was given: otherwise the game runs in the local mode.
    bool IsServerMode() const { return _server != nullptr; }
    // These do nothing in the local mode.
    Networking::ConnectionState GetConnectionState() const;
    /// Seconds since the connection was last up.
    float WithoutInternetTime() const;
    void ProceedSocialConnection();
    void ProceedSocialSignOut();
    /// Takes the server's address from "serverConfigProd.json" in the data folder.
    void SetServerIpAndPort();

    std::unique_ptr<SharedLogicCore> SharedLogic;
    bool IsInitialized = false;
    /// Raised by the server mode when it has built the core.
    Signal<> OnSlInitialized;
    /// The server mode's progress, for the loading screen.
    std::string InfoStatus;
    /// False holds back the server mode's saves. The local mode ignores it.
    bool CanSave = true;

    /// What a loaded save has lost: a part that it lacks (its entry gone, or its key damaged), or a part that does
    /// not read back whole, whatever the reader did to it (`StateReading`).
    struct Losses {
        std::vector<std::string> lost;  ///< each loss, for the log; none when the save is whole
        /// The parts that lost anything, once each: those that start anew and those that lost part of themselves.
        std::vector<const ModuleType*> parts;
        std::vector<const ModuleType*> startAnew;  ///< of those, the ones that the save lacks
        /// Whether the save before it holds whole all that was lost, so that going back to it brings that back.
        bool previousAnswers = false;
        /// What was read as a new game has it with nothing lost, for the log: the members that an older build did not
        /// store, and whatever the reader repaired in a save migrated from an older version.
        std::vector<std::string> unsaid;
    };
    /// What a save's last members are measured against: they are an older build's layout when the save before it
    /// holds that layout too, and where there is nothing to measure against, as for the save to go back to.
    enum class Against { ThePrevious, Nothing };
    /// Measures, once, what the core of `file` has lost, beside `before` when there is one, and logs the losses. The
    /// entries under keys of no module type that could be no lost part's are named in a warning.
    static Losses Measure(const std::filesystem::path& file, SharedLogicCore& core, PreviousSave* before,
                          Against against);

private:
    /// What the player is told about the save found at the start.
    enum class LoadProblem {
        None,
        Damaged,   ///< and a new game started
        Newer,     ///< and a new game started
        Restored,  ///< the last save was damaged, and the game goes on from the previous one
        Missing,   ///< the last save was not there, and the game goes on from the previous one
        Partial,   ///< the save that the game goes on from had lost parts, which start anew
    };
    friend constexpr auto EnumNames(LoadProblem) {
        return std::to_array<EnumEntry<LoadProblem>>({{LoadProblem::None, "none"},
                                                      {LoadProblem::Damaged, "damaged"},
                                                      {LoadProblem::Newer, "newer"},
                                                      {LoadProblem::Restored, "restored"},
                                                      {LoadProblem::Missing, "missing"},
                                                      {LoadProblem::Partial, "partial"}});
    }

    /// The label of the save before the last that a newer save stood in front of.
    static constexpr std::string_view BesideNewer = "older";

    /// An unusable file still in its place, with the label that it is to be set aside under. The one that the game
    /// goes on from is copied, and stays.
    struct Aside {
        std::filesystem::path file;
        std::string label;
        bool copy = false;
    };

    void InitializeLocal();
    /// A core from the file, or none when there is no file. A file that cannot be used is set aside, and `problem` says
    /// why.
    std::unique_ptr<SharedLogicCore> LoadOrSetAside(const std::filesystem::path& file, LoadProblem& problem);
    /// `LoadOrSetAside`, which also sets aside a file that has lost anything, taken as the one to go back to.
    /// Puts into `losses` what the one that it read lost.
    std::unique_ptr<SharedLogicCore> LoadWholeOrSetAside(const std::filesystem::path& file, LoadProblem& problem,
                                                         Losses& losses);

    /// Goes on from a core that has lost nothing: logs what was read as a new game has it, and forgets the entries
    /// under keys of no module type.
    static void GoOnWhole(SharedLogicCore& core, const Losses& losses);
    /// Makes the document hold each state that the reader repaired as it now is.
    static void EncodeRepairedAgain(SharedLogicCore& core);
    /// Goes on from the core of `file`, which has lost what `losses` says: forgets the entries under unknown keys,
    /// names in the log each part that starts anew or lost part of itself, and keeps a copy of the file.
    void GoOnWithoutLostEntries(const std::filesystem::path& file, SharedLogicCore& core, const Losses& losses);
    /// Sets aside the save before the last, which a newer save stands in front of, ahead of the newer one.
    void SetAsideBesideNewer();
    /// Sets aside whatever stands at `file` and cannot be a save, being no regular file or larger than any save, unless
    /// it is to be set aside already.
    void SetAsideWhatIsNoFile(const std::filesystem::path& file);
    /// Takes up what a save that stopped halfway left beside the two generations (`Files::FinishKeepingPrevious`).
    void FinishLastSave() const;
    /// Keeps what the player is to be told in the preferences until it is told, as setting aside what this start found
    /// takes it away from the next; without anything to tell, takes up what an earlier start was to tell.
    void KeepNoticeUntilTold();
    /// Sets aside what is to be, and raises the first failure, leaving the rest for the next try.
    void SetAside();
    void SaveLocal();
    void ReportUnsaved();

    IOwnerHost& _host;
    std::unique_ptr<ServerMode> _server;

    LoadProblem _loadProblem = LoadProblem::None;
    bool _loadProblemReported = false;
    /// The parts that the save that the game goes on from had lost, which the player is told of.
    std::vector<const ModuleType*> _lostParts;
    /// Nothing is saved while one is left, as saving would overwrite it.
    std::vector<Aside> _toSetAside;
    bool _progressDeleted = false;
    /// Why the last save failed; no error when it was written.
    std::error_code _saveError;
    bool _unsavedReported = false;
};

}  // namespace ConcreteSharedLogic
