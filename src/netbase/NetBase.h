#pragma once
// A shared database: one open base with its shared data (its tables first), its base files
// (the control object first), its version records, its work session and its states; it is
// created, opened with its version and format checks, read, saved, saved under another name,
// copied, verified and merged. The steps of its life are published to its subscribers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/ObjetEvent.h"
#include "core/services/Resultat.h"
#include "netbase/FormatBase.h"

namespace platform {
class TFlux;
}

namespace brevanor {

class TNetBase;
class TNetFichier;
class TNetControleBase;
class TCustomNetDonnee;
class TCustomNetTable;
class TNetQo;
class TNetParametresFusion;
class TNetSessionDeTravail;
class TNetNotifiantReseau;
class TContexteApplication;
class TCustomVerifiable;
class TOptionsVerification;
class TAssociationStringObject;
class TRegistreGenresTables;

// The version record that the base files of this program carry ("ZOK" and its numbers).
TVersionLogiciel VersionProgrammeBase();

// The progress shown while a base is created, opened or saved; tests answer it.
struct IProgressionBase {
  virtual ~IProgressionBase() = default;
  virtual void AfficherTexte(const std::string& texte) = 0;
  virtual void Demarrer() = 0;
  virtual void Terminer() = 0;
};

// Where the content of the base files comes from, or goes to, instead of the disk.
struct ISourceFichiers {
  virtual ~ISourceFichiers() = default;
  virtual platform::TFlux* FluxDe(TNetFichier* fichier) = 0;
};

// Makes the control object, the work session of a base (the classes a base is given).
using TFabriqueControle = TNetControleBase* (*)(TNetBase* base, const std::string& extension);
using TFabriqueSession = TNetSessionDeTravail* (*)(TNetBase* base);
// Makes a table of a kind for a base.
using TFabriqueTable = TCustomNetTable* (*)(TNetBase* base, const std::string& nom, const std::string& extension,
                                            bool identsAutomatiques);

// The states of a base.
enum TypeEtatBase : std::uint8_t {
  EB_Lecture = 0,          // reading its files
  EB_Creation = 2,         // being created: missing files are created
  EB_Conversion = 3,       // converted from an older version
  EB_Copie = 7,            // a structure copy
  EB_EnregistrementSous = 8,  // the copy of a save under another name: missing files are created
  EB_EnteteDeclare = 9,    // the header reading declares the structures
};

// The events of a base, allocated when the module starts.
struct TEvenementsNetBase {
  TypeEventId AvantChargement = 0, ApresChargement = 0, AvantSauverTables = 0, ApresSauverTables = 0,
              AvantRestaurerTables = 0, ApresRestaurerTables = 0, AvantLibererSauvegarde = 0,
              ApresLibererSauvegarde = 0, AvantFusion = 0, ApresFusion = 0, AvantLectureFichier = 0,
              AvantEcritureFichier = 0, NomFichierChange = 0;
  // A transaction of the base was rolled back: its tables and its settings record are as they
  // were when it began (notified once the undo records ran).
  TypeEventId ApresAnnulerTransaction = 0;
};
const TEvenementsNetBase& EvenementsNetBase();
void InitialiserNetBase();

// The state of one verification of a whole base: one mark per table plus one.
class TOptionsVerificationBase : public TObjetTemporaire {
  BV_CLASSE(TOptionsVerificationBase)

 public:
  TOptionsVerificationBase(TNetBase* base, TOptionsVerification* options, std::uint8_t controles);
  TNetBase* Base = nullptr;                    // not owned
  TOptionsVerification* Options = nullptr;     // not owned
  std::uint8_t Controles = 0;
  std::vector<bool> Marques;
};

class TNetBase : public TObjetEvent {
  BV_CLASSE(TNetBase)

 public:
  TNetBase();
  // An empty base of that number in the context (registered there when the number is not
  // negative and it is not a copy); the classes of its control object and session (the
  // plain ones when none is given). The path, when given, is taken without saving.
  TNetBase(TContexteApplication* contexte, std::int32_t numero, std::string chemin = {},
           std::string extension = ".ZOK", TFabriqueControle controle = nullptr, TFabriqueSession session = nullptr,
           bool identsAutomatiquesPermis = true);
  ~TNetBase() override;
  void Construire() override;
  void AvantDestruction() override;

  TContexteApplication* Contexte() const { return ContexteBase; }
  // Adjusts the copy of a record about to be written to a base file (numero: its record
  // number in that table): a record changed for a while in memory is written as it stood
  // before. Empty: every record is written as it is.
  using TAjustementEcriture = std::function<void(const TNetQo& table, std::uint32_t numero, void* memoire)>;
  void DefinirAjustementEcriture(TAjustementEcriture ajustement) { AjustementEcritureBase = std::move(ajustement); }
  const TAjustementEcriture& AjustementEcriture() const { return AjustementEcritureBase; }
  // The context is gone before the base: the base no longer registers there.
  void OublierContexte() { ContexteBase = nullptr; }
  const std::string& GetChemin() const { return Chemin; }
  std::int32_t GetNumero() const { return Numero; }
  TNetControleBase* Controle() const { return ControleBase; }
  std::uint8_t GetModeOuverture() const { return ModeOuverture; }
  // While the conversion of the load runs (nested), the orders of a base opened for
  // consultation write in memory like the journal's replay: nothing of it is saved.
  void DebuterConversionChargement() { ++ConversionsChargement; }
  void TerminerConversionChargement() {
    if (ConversionsChargement > 0) --ConversionsChargement;
  }
  bool ConversionChargementEnCours() const { return ConversionsChargement > 0; }
  // While the base itself writes (its load with the journal's replay and the default records
  // that come with it, the default content of a new base, the checks and their corrections),
  // the rights of the logged-in user are not asked: only the base opens this scope, and it
  // closes also when an exception passes.
  bool EnPorteeSysteme() const { return PorteeSysteme > 0; }
  bool GetIdentsAutomatiquesPermis() const { return IdentsAutomatiquesPermis; }

  // States.
  void InclureEtat(TypeEtatBase etat);
  void ExclureEtat(TypeEtatBase etat);
  bool AvecEtat(TypeEtatBase etat) const { return (Etats & (1u << etat)) != 0; }

  // Version records: the current one and the one read from the file.
  const TVersionLogiciel& Entete() const { return VersionCourante; }
  const TVersionLogiciel& EnteteOrigine() const { return VersionOrigine; }
  // Takes the record (and as origin too when asked); another version over three numbers
  // declares the tables again.
  void DefinirEntete(const TVersionLogiciel& version, bool origineAussi = true);
  // The record read from a file's header: current and origin, the tables left as they are.
  void PrendreEnteteFichier(const TVersionLogiciel& version) { VersionCourante = VersionOrigine = version; }
  void RedeclarerTables();

  // Files.
  // The file of that extension (letter case ignored), made when missing; the datum is added to it.
  TNetFichier* FichierDeBase(const std::string& extension, TCustomNetDonnee* donnee);
  TNetFichier* FichierParExtension(const std::string& extension) const;
  std::int32_t NombreFichiers() const { return static_cast<std::int32_t>(Fichiers.size()); }
  TNetFichier* Fichier(std::int32_t i) const;
  // Frees base files from the end until one (or none) is left.
  void LimiterFichiers(bool garderUn);
  // The cells of the record tables of the base's data, in the order of its files and of
  // their data (a transaction opens a layer on the record table in each), derived again
  // after any change of the files, of their data or of a datum's cell.
  const std::vector<void**>& CellulesEnregistrements();
  // Called at each such change.
  void StructureModifiee() { CellulesAJour = false; }

  // Data and tables.
  // The datum of that name (letter case ignored); nil when none.
  TCustomNetDonnee* DonneeParNom(const std::string& nom) const;
  // The base owns its data: they are freed with it, in reverse order. A table is appended
  // to the tables and takes its index.
  void EnregistrerDonnee(TCustomNetDonnee* donnee);
  void RetirerDonnee(TCustomNetDonnee* donnee);
  std::int32_t NombreTables() const { return static_cast<std::int32_t>(Tables.size()); }
  TCustomNetTable* Table(std::int32_t i) const;
  // The first table whose name is exactly that text (letter case counts); nil when none.
  TCustomNetTable* TableParNom(std::string_view nom) const;
  // The same search, with the cell where a caller keeps what it derived from the table found
  // (its conversion into the class of its kind): empty at every change of the tables, nil
  // when no table bears the name. One derivation per base: the model's tables of a kind.
  struct TDeriveeTable {
    void* Valeur = nullptr;
    bool Connue = false;
  };
  TCustomNetTable* TableParNom(std::string_view nom, TDeriveeTable*& derivee) const;
  // The same search for the name a constant owns: cle is the address of that constant, of
  // static storage, whose name (nom) never changes. The table found is kept under the key,
  // with its cell, until the tables change; a name that no table bears is searched again.
  struct TTableEtDerivee {
    TCustomNetTable* Table = nullptr;  // nil when no table bears the name
    TDeriveeTable* Derivee = nullptr;
  };
  TTableEtDerivee TableParCle(const void* cle, const char* nom) const {
    const TRetenuesParCle& r = RetenuesParCle[RangRetenue(cle)];
    if (r.Cles[0] == cle) return r.Trouvees[0];
    if (r.Cles[1] == cle) return r.Trouvees[1];
    return TableParCleCherchee(cle, nom);
  }
  // Frees every datum (tables included).
  void ViderTables();
  // The cell of a record table of this base (one per table name); a structure copy uses
  // the cells of the base it copies, so that it holds the same records.
  void** CelluleTable(const std::string& nom);
  // Keeps a record table to free with the structures.
  void AjouterTableAFree(void** cellule);

  // The work session (made on first use from the session class).
  TNetSessionDeTravail* Session();
  // Every successful record change: the session opens when its class allows it.
  void OuvrirSession();
  // The base counts as modified: its work session is open.
  bool GetModifiee();
  TNetNotifiantReseau* Notifiant() const { return NotifiantBase.get(); }
  // The verifier list (made on first use).
  TCustomVerifiable* Verifiables();

  // Batches of modifications.
  [[nodiscard]] bool DebuterModifications();
  void TerminerModifications();
  bool GetModificationsEnCours() const { return ModificationsEnCours; }

  // Reads every file of the base (without the wrapping of LireFichiers); the warnings of the
  // load are the answer; a failure raises the file exceptions.
  [[nodiscard]] TResultat* Lire();

  // The life of a base.
  void CreerBase(const std::string& nom, const std::vector<std::uint8_t>& modes, IProgressionBase* progression);
  void OuvrirBase(const std::string& nom, const std::vector<std::uint8_t>& modes, IProgressionBase* progression);
  // Raises EExceptionNet with the refusal's error.
  void VerifierFichierBase(const std::string& nom, TClasseFormat& classe, TVersionLogiciel& entete);
  void OuvrirFichiers(const std::vector<std::uint8_t>& modes);
  void FermerFichiers();
  [[nodiscard]] TResultat* Enregistrer(IProgressionBase* progression = nullptr);
  void EnregistrerSous(const std::vector<std::uint8_t>& modes, IProgressionBase* progression, std::int32_t contexte);
  [[nodiscard]] TErreur* EnregistrerUneCopieSous(const std::string& nom);
  [[nodiscard]] TErreur* CopierFichiers(const std::string& nom);
  [[nodiscard]] TResultat* FusionnerBases(TNetBase* source, TNetParametresFusion* parametres);
  [[nodiscard]] bool SupprimerFichiersBase();
  std::int32_t LireEnteteFichierControle(TClasseFormat& classe, TVersionLogiciel& entete);
  void ChargerParametresUtilisateur();
  void EnregistrerParametresUtilisateur();
  bool GetTablesSauvees() const { return TablesSauvees; }
  // While the restore events of a save point run: whether the restore keeps the save point.
  bool RestaurationGardeCopie() const { return GarderCopieEnCours; }
  // A subscriber's failure while the events of a save point (taken, restored) run: the save
  // point goes on, and the operation answers the failures (the first, the others under it).
  void SignalerEchecPointDeSauvegarde(TErreur* echec);
  // Declares the tables of every kind of the registry, in its order.
  void DeclarerTablesDe(const TRegistreGenresTables& registre);

  // The virtual operations the product classes override.
  bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) override;
  [[nodiscard]] virtual TResultat* FaireAvantChargement();
  [[nodiscard]] virtual TResultat* FaireApresChargement();
  virtual void FaireAvantSauverTables();
  virtual void FaireApresSauverTables();
  virtual void FaireAvantRestaurerTables(bool garderCopie);
  virtual void FaireApresRestaurerTables(bool garderCopie);
  virtual void FaireAvantLibererSauvegarde();
  virtual void FaireApresLibererSauvegarde();
  [[nodiscard]] virtual TResultat* FaireAvantFusion(TNetBase* source, TNetParametresFusion* parametres);
  [[nodiscard]] virtual TResultat* FaireApresFusion(TNetBase* source, TNetParametresFusion* parametres);
  virtual void DeclarerTables() {}
  virtual void InitialiserCopie(TNetBase* copie) {}
  virtual bool AccepterFichier(std::int32_t code, TClasseFormat classe, TErreur*& erreur,
                               const TVersionLogiciel& entete);
  virtual void ModesOuvertureParDefaut(std::vector<std::uint8_t>& modes);
  virtual void SignalerEchecOuverture(std::uint8_t mode, std::uint8_t modeSuivant,
                                      const std::vector<TNetFichier*>& echecs) {}
  virtual void DefinirModeOuverture(std::uint8_t mode) { ModeOuverture = mode; }
  virtual void ChargerFichiers(TClasseFormat classe, IProgressionBase* progression) {}
  virtual bool AvecParametresUtilisateur() { return false; }
  virtual void ControlerApresLecture() {}
  virtual void SignalerAbandonLecture(std::uint8_t raison, const TVersionLogiciel& entete) {}
  virtual void FaireApresLecture(const TVersionLogiciel& entete) {}
  virtual bool DemanderNomFichier(std::int32_t contexte, std::string& nom) { return false; }
  virtual void MemoriserBaseRecente();
  virtual void SignalerErreursVerification(TOptionsVerificationBase* options, TResultat* resultat);
  [[nodiscard]] virtual TResultat* TraiterAvantVerifier(TOptionsVerificationBase*) { return nullptr; }
  [[nodiscard]] virtual TResultat* TraiterApresVerifier(TOptionsVerificationBase*) { return nullptr; }
  // A structure copy (owned by the caller).
  [[nodiscard]] virtual TNetBase* CreerCopie();
  virtual void CreerNotifiant(std::int32_t seuil, std::int32_t lot);
  // Reads every base file (from the source when given) under "Erreur lecture base"; a
  // failure raises EExceptionAbandonLecture carrying the whole result.
  [[nodiscard]] virtual TResultat* LireFichiers(ISourceFichiers* source);
  virtual bool PeutCharger() { return true; }
  virtual bool FaireApresOuverture(const TVersionLogiciel& entete) { return true; }
  virtual void Fermer(bool enregistrerParametres);
  // Writes every base file (to the destination when given) under "Erreur écriture base";
  // a file that cannot be written is an error of the answer. The work session closes only
  // when every file was written. Any other failure raises EExceptionEcritureFichier
  // carrying the whole result. A base opened only for reading writes nothing: an error.
  [[nodiscard]] virtual TResultat* EcrireFichiers(ISourceFichiers* destination);
  [[nodiscard]] virtual bool SupprimerFichiers();
  virtual void FaireApresEchecOuverture() {}
  // The program's version record.
  virtual TVersionLogiciel EnteteCourante();
  [[nodiscard]] virtual TErreur* SauverTables();
  [[nodiscard]] virtual TErreur* RestaurerTables(bool garderCopie);
  [[nodiscard]] virtual TErreur* LibererSauvegarde();
  [[nodiscard]] virtual TResultat* DeclarerStructures();
  virtual void LibererStructures();
  virtual void InitialiserTables();
  // The settings of a base being created, given before its tables' default records are made;
  // nothing by default.
  virtual void InitialiserReglagesCreation() {}
  virtual void EmpilerPositions();
  virtual void DepilerPositions();
  virtual std::string NomFichierParametres();
  virtual void ParametresParDefaut() {}
  virtual void LireParametres(IFormatter*) {}
  virtual void EcrireParametres(IFormatter*) {}
  [[nodiscard]] virtual bool DefinirNomFichier(const std::string& nom, bool enregistrer);
  [[nodiscard]] virtual TResultat* Verifier(TOptionsVerification* options);
  virtual bool EstLocale() const { return Numero != 0; }
  // With a maker: the table of that kind for this base (automatic idents when asked and
  // permitted). Without one: the cell is kept among the record tables to free; nil.
  virtual TCustomNetTable* DeclarerTable(TFabriqueTable fabrique, void** cellule, const std::string& nom,
                                         const std::string& extension, bool identsAutomatiques);

 protected:
  // The system scope (EnPorteeSysteme) for the life of the object.
  class TPorteeSysteme {
   public:
    explicit TPorteeSysteme(TNetBase& base) : Base(base) { ++Base.PorteeSysteme; }
    ~TPorteeSysteme() { --Base.PorteeSysteme; }
    TPorteeSysteme(const TPorteeSysteme&) = delete;
    TPorteeSysteme& operator=(const TPorteeSysteme&) = delete;

   private:
    TNetBase& Base;
  };

 private:
  void SauverInfosTables(TAssociationStringObject* infos);
  void RestaurerInfosTables(TAssociationStringObject* infos);
  void AfficherProgressionLecture(IProgressionBase* progression);
  void ApresEchec();
  void ChargerEtControler(TClasseFormat classe, IProgressionBase* progression, bool creation);
  // After a read: a base whose journal was replayed only in part opens read-only.
  void LectureSeuleSurJournalIncomplet();

  TContexteApplication* ContexteBase = nullptr;  // not owned
  TAjustementEcriture AjustementEcritureBase;
  std::string ExtensionControle;
  TFabriqueControle FabriqueControle = nullptr;
  TFabriqueSession FabriqueSession = nullptr;
  bool ModificationsEnCours = false;
  std::int32_t PorteeSysteme = 0;
  TPossede<TCustomVerifiable> ListeVerifiables;
  TPossede<TNetSessionDeTravail> SessionBase;
  TNetControleBase* ControleBase = nullptr;  // the first of Fichiers
  TPossede<TNetNotifiantReseau> NotifiantBase;
  std::uint16_t Etats = 0;
  bool IdentsAutomatiquesPermis = true;
  bool TablesSauvees = false;
  bool GarderCopieEnCours = false;
  TErreur* EchecsPointDeSauvegarde = nullptr;
  TPossede<TAssociationStringObject> InfosSauvees;
  std::int32_t Numero = -1;
  std::vector<void**> TablesAFree;
  std::uint8_t ModeOuverture = 0;
  std::int32_t ConversionsChargement = 0;
  TVersionLogiciel VersionCourante{};
  TVersionLogiciel VersionOrigine{};
  std::string Chemin;
  std::vector<TNetFichier*> Fichiers;        // owned
  std::vector<void**> CellulesDonnees;       // CellulesEnregistrements, while CellulesAJour
  bool CellulesAJour = false;
  std::vector<TCustomNetDonnee*> Donnees;    // owned
  std::vector<TCustomNetTable*> Tables;      // among Donnees
  // The first of Tables of each name, found by its name: open addressing over a hash of the
  // name's length and three of its letters, a slot without table empty. The name is a view of
  // the table's own, which a table keeps unchanged for its life. Made again at every change
  // of Tables.
  struct TEntreeNomTable {
    std::string_view Nom;
    TCustomNetTable* Table = nullptr;
    mutable TDeriveeTable Derivee;
  };
  std::vector<TEntreeNomTable> TablesParNom;
  // The entry of the last name found, compared first: nil again at every making of the index.
  mutable const TEntreeNomTable* DerniereTableParNom = nullptr;
  const TEntreeNomTable* EntreeTableParNom(std::string_view nom) const;
  // The tables found by TableParCle, two keys for each rank of a key, the last found first (a
  // key found pushes out the second): all empty again at every making of the index, which is
  // made at every change of Tables, and when the tables are emptied.
  struct TRetenuesParCle {
    const void* Cles[2] = {nullptr, nullptr};
    TTableEtDerivee Trouvees[2];
  };
  static constexpr std::size_t NombreRangsRetenues = 32;
  static std::size_t RangRetenue(const void* cle) {
    return static_cast<std::size_t>(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(cle)) *
                                        0x9E3779B97F4A7C15u >>
                                    59);
  }
  mutable std::array<TRetenuesParCle, NombreRangsRetenues> RetenuesParCle{};
  TTableEtDerivee TableParCleCherchee(const void* cle, const char* nom) const;
  void OublierRetenuesParCle() { RetenuesParCle.fill({}); }
  void IndexerTablesParNom();
  // The cells by name; the cells themselves side by side in the order they were asked for, at
  // addresses that never move (a transaction's opening reads every cell of the base: read from
  // a few lines, not one line of a map's node each).
  std::map<std::string, void**> Cellules;
  std::deque<void*> CasesCellules;
  TNetBase* SourceCellules = nullptr;        // the base a copy shares its records with; not owned
  std::vector<std::string> DonneesLues;      // names read by the current LireFichiers
};

}  // namespace brevanor
