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
    /// `LoadOrSetAside`, which also sets aside a file that has lost entries.
    std::unique_ptr<SharedLogicCore> LoadWholeOrSetAside(const std::filesystem::path& file, LoadProblem& problem);
    /// Whether the core of `file` has lost entries: any under a key of no module type that could be the state of a
    /// part that it lacks, or, given the save before it, any that that one holds, and any member that reading a state
    /// filled in where that one holds it. It logs what was lost. Without a loss it forgets, with a warning, the
    /// entries under unknown keys that could be no lost part's.
    static bool HasLostEntries(const std::filesystem::path& file, SharedLogicCore& core, PreviousSave* before);
    /// Goes on from the core of `file`, which has lost entries: forgets those under unknown keys, names in the log
    /// the parts that start anew, and keeps a copy of the file.
    void GoOnWithoutLostEntries(const std::filesystem::path& file, SharedLogicCore& core, const PreviousSave* before);
    /// Names in the log each member that reading the core's states filled in, with its part.
    static void LogFilledIn(const SharedLogicCore& core);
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
    /// Nothing is saved while one is left, as saving would overwrite it.
    std::vector<Aside> _toSetAside;
    bool _progressDeleted = false;
    /// Why the last save failed; no error when it was written.
    std::error_code _saveError;
    bool _unsavedReported = false;
};

}  // namespace ConcreteSharedLogic
