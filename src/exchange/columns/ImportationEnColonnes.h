#pragma once
// The base of every column import (subjects, teachers, classes, rooms, courses, MEF,
// students, plannings): the declaration of its fields, the typed reads of the current
// line, the find-or-create lookups that match a text of the file with a record of the base
// (creating it through its kind's order when missing), the counts of what was created and
// modified and the closing report; and the simulation that runs an import on a file
// without writing anything, keeping the text, status and message of every cell.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exchange/columns/ChampsDomaine.h"
#include "exchange/columns/Convertisseurs.h"
#include "exchange/columns/ImportExport.h"

namespace brevanor {

class TProprietes;
struct TypeEleve;
struct TypeResponsable;
struct TypeResponsablesEleve;

// The kinds of records the column imports find or create.
enum class TGenreCibleImport : std::uint8_t {
  StatutProfesseur, Discipline, Ville, Pays, Grade, ModaliteAffectation, ModaliteService, Fonction,
  NatureSupport, Professeur, Classe, Partition, Partie, Alternance, ModaliteCours, Ponderation, Matiere,
  Groupe, Salle, MEF, Lieu, Regime, Provenance, MotifSortie, RegimeSortie, StatutEleve, LienParente,
  Situation, Profession, Niveau, Civilite,
  // A teacher's administrative record (its key: the teacher's number) and the relation of a
  // subject with a MEF.
  InfosProfesseur, RelationMatiereMEF,
  // A student, a guardian (its key: name, first names, first address line and the civility's
  // number) and the guardians record of a student.
  Eleve, Responsable, ResponsablesEleve
};

// The indexes of the lookups: each kind's natural key is 0; the others as named.
namespace indexcible {
inline constexpr std::uint8_t Principal = 0;
inline constexpr std::uint8_t PaysSecondNom = 1;      // a country by its second name
inline constexpr std::uint8_t MatiereLibelle = 1;     // a subject by its label
inline constexpr std::uint8_t MatiereCode = 2;        // a subject by its code
inline constexpr std::uint8_t MEFDeuxCodes = 1;       // a MEF by its code and second code
inline constexpr std::uint8_t ProfesseurNomSeul = 1;  // the only teacher of a name without first name
}  // namespace indexcible

// The value a kind's field order is given: a number (integers, references, flags), a real
// (reals, dates, durations in days) or a text.
using TValeurChampImport = std::variant<std::int64_t, double, std::string>;
// One field order of a kind, by its class name, with its value.
struct TValeurOrdreImport {
  const char* Ordre;
  TValeurChampImport Valeur;
};

// What a column import reads and writes of the base: lookups by key, creations through the
// kinds' orders, the current extractions, the base's grid and reference names, the
// messages to the user, and the run without writing of a simulation. The base's own
// implementation goes over the record kinds' orders and the timetable facade; tests fake it.
struct ICiblesImport {
  virtual ~ICiblesImport() = default;
  // The position (from 1) of the record of the kind whose key on the index is the texts
  // given (already cut to their widths), made current in its table; 0 when none.
  virtual std::int32_t Chercher(TGenreCibleImport genre, std::uint8_t index, const std::vector<std::string>& cles) = 0;
  // Creates the record through its kind's creation order; its position, 0 when refused. A
  // new class gets calendar 1 when the base has calendars.
  virtual std::int32_t Creer(TGenreCibleImport genre, const std::vector<std::string>& valeurs) = 0;
  // Sets a record's code through its kind's order; false when refused.
  virtual bool DefinirCode(TGenreCibleImport, std::int32_t, const std::string&) { return false; }
  // Puts a new resource into the current extraction of its kind.
  virtual void AjouterAExtraction(TGenreCibleImport, std::int32_t) {}
  // Sets the constraints of a new subject for itself.
  virtual void InitialiserContraintesMatiere(std::int32_t) {}
  // The number of records of a kind (the birth places count what a lookup made).
  virtual std::int32_t NombreArticles(TGenreCibleImport) { return 0; }
  // The reserved partition names of the base's settings.
  virtual std::array<std::string, 3> NomsPartitionsReservees() { return {}; }
  // The names of the base's civilities and levels with their positions (a civility with
  // an empty name included).
  virtual std::vector<std::pair<std::string, std::int32_t>> Civilites() { return {}; }
  virtual std::vector<std::pair<std::string, std::int32_t>> Niveaux() { return {}; }
  // True when the position holds a record of the kind.
  virtual bool Existe(TGenreCibleImport, std::int32_t position) { return position > 0; }
  // The base's grid and alternation cycle.
  virtual const TGrilleImport& Grille() { return GrilleImportParDefaut(); }
  // Shows a message with an OK button.
  virtual void AfficherMessage(const std::string&) {}
  // Runs the work so that nothing of it stays in the base (a transaction without journal
  // that is always rolled back).
  virtual void ExecuterSansEcriture(const std::function<void()>& travail) { travail(); }
  // Runs a field order of the kind on the record with its value; false when refused.
  virtual bool ModifierChamp(TGenreCibleImport, std::int32_t, const TValeurOrdreImport&) { return false; }
  // Creates the record as Creer does, its model also holding the values the field orders
  // listed would write; its position, 0 when refused.
  virtual std::int32_t CreerAvecChamps(TGenreCibleImport genre, const std::vector<std::string>& valeurs,
                                       const std::vector<TValeurOrdreImport>&) {
    return Creer(genre, valeurs);
  }
  // The bytes of a record as it stands (compared before and after a line); "" when missing.
  virtual std::string Empreinte(TGenreCibleImport, std::int32_t) { return {}; }
  // The message of the last refused creation.
  virtual std::string DernierRefus() const { return {}; }
  // The list of the kind sorted again and its display refreshed, after an import.
  virtual void TrierListe(TGenreCibleImport) {}
  // The levels switch of the feature settings.
  virtual bool AvecNiveaux() { return false; }
  // Creates the relation of a subject with a MEF; its number, 0 when refused (an existing
  // relation included).
  virtual std::int32_t CreerRelationMatiereMEF(std::int32_t, std::int32_t) { return 0; }
  // Sets the one-byte mark of a new subject-MEF relation to 1 through the relation's field
  // order.
  virtual bool MarquerNouvelleRelationMatiereMEF(std::int32_t) { return false; }

  // --- Students and their guardians ---
  // A switch of the program's feature settings, by its name ("AnneePrecedente").
  virtual bool Fonctionnalite(std::string_view) { return false; }
  // Whether the base manages students one by one.
  virtual bool GestionEleves() { return true; }
  // Asks the user to switch student management on and records the switch through the
  // settings order; false when the user refused (or the switch was refused).
  virtual bool ActiverGestionEleves() { return false; }
  // A blank student record with the base's defaults.
  virtual void EleveVierge(TypeEleve&) {}
  // The existing student the record's name, first name and (avecDate) birth date stand for;
  // 0 when none.
  virtual std::int32_t ChercherEleve(const TypeEleve&, bool /*avecDate*/) { return 0; }
  virtual bool LireEleve(std::int32_t, TypeEleve&) { return false; }
  // The student created on the model through its kind's order; 0 when refused.
  virtual std::int32_t CreerEleve(const TypeEleve&) { return 0; }
  // The whole record written through the kind's order; false when refused.
  virtual bool ModifierEleve(const TypeEleve&) { return false; }
  // The student's class (0 when none) and its move into a class.
  virtual std::int32_t ClasseDEleve(std::int32_t) { return 0; }
  virtual bool AffecterEleveAClasse(std::int32_t /*classe*/, std::int32_t /*eleve*/) { return false; }
  // The student's options of a year kind, deleted together through one order, and one
  // option put at its rank.
  virtual std::vector<std::uint32_t> OptionsDEleve(std::int32_t, std::uint8_t /*annee*/) { return {}; }
  virtual bool SupprimerOptions(const std::vector<std::uint32_t>&) { return false; }
  virtual bool AffecterOption(std::int32_t /*matiere*/, std::int32_t /*eleve*/, std::int32_t /*rang*/,
                              std::uint8_t /*annee*/) {
    return false;
  }
  // The guardians record of the student (0 when none), read when asked.
  virtual std::int32_t ResponsablesDEleve(std::int32_t, TypeResponsablesEleve*) { return 0; }
  virtual bool LireResponsable(std::int32_t, TypeResponsable&) { return false; }
  // The number of students the guardian is a guardian of.
  virtual std::int32_t NombreElevesDeResponsable(std::int32_t) { return 0; }
  // The guardians deleted together through one order.
  virtual bool SupprimerResponsables(const std::vector<std::uint32_t>&) { return false; }
};

// One find-or-create: the kind, the widths of its key texts, the label it counts under
// (a translation key, or the text itself) and whether a new resource joins the extraction.
struct TTrouverOuCreerImport {
  TGenreCibleImport Genre;
  std::array<std::int32_t, 3> Largeurs;
  const char* Libelle;
  bool LibelleTraduit;
  bool Extraction;
};

class TImportationEnColonnes : public TImport {
 public:
  // The counts of one label.
  struct TCompteBilan {
    std::uint32_t Crees = 0;
    std::uint32_t Modifies = 0;
  };

  explicit TImportationEnColonnes(ICiblesImport* cibles = nullptr);
  ~TImportationEnColonnes() override;

  // Shows the closing report.
  void Terminer(const TCorrespondanceImport& correspondance) override;
  // Proposes a correspondence when none was saved for the kind: none here.
  virtual void CorrespondanceInitiale(TCorrespondanceImport&, TSourceImport&) {}
  // The class of the preview frame of the import dialog.
  virtual std::string ClasseVisualisation() const { return "TFrameVisuImportationEnColonnes"; }
  virtual void Titre(std::string& texte) const = 0;

  // --- Declaring the fields (each answers the field it appended) ---
  TChampStdString* AjouterChampTexte(std::string nom, bool obligatoire, std::string court, std::string libelle,
                                     std::int32_t longueurMax, std::uint8_t epurer = 0, std::string defaut = {});
  TChampStringListe* AjouterChampListe(std::string nom, bool obligatoire, std::string court, std::string libelle,
                                       std::int32_t longueurMaxElement);
  TChampStringTelephone* AjouterChampTelephone(std::string nom, bool obligatoire, std::string court,
                                               std::string libelle, std::int32_t longueurMax, std::uint8_t epurer = 0);
  TChampStringDate* AjouterChampDate(std::string nom, bool obligatoire, std::string court, std::string libelle,
                                     double defaut, double minimum = -1.0, double maximum = -1.0);
  TChampStringInteger* AjouterChampEntier(std::string nom, bool obligatoire, std::string court, std::string libelle,
                                          std::int32_t defaut, std::int32_t minimum = TBornesLibresEntier::Minimum,
                                          std::int32_t maximum = TBornesLibresEntier::Maximum);
  TChampStringDouble* AjouterChampReel(std::string nom, bool obligatoire, std::string court, std::string libelle,
                                       double defaut);
  TChampStringBoolean* AjouterChampBooleen(std::string nom, bool obligatoire, std::string court, std::string libelle,
                                           bool defaut);
  TChampStringDuree* AjouterChampDuree(std::string nom, bool obligatoire, std::string court, std::string libelle,
                                       double defaut, double minimum, double maximum, double pas);
  TChampEnumString* AjouterChampCivilite(std::string nom, bool obligatoire, std::string court, std::string libelle);
  TChampEnumString* AjouterChampNiveau(std::string nom, bool obligatoire, std::string court, std::string libelle);
  TChampStdStringMulti* AjouterChampMulti(std::string nom, std::string court, std::string libelle, char separateur,
                                          std::vector<std::string> noms, std::vector<std::int32_t> longueurs);
  // Moves the named fields already declared (a name not found is skipped) into a new set,
  // appended.
  TChampImportExportComposite* AjouterEnsemble(std::string nom, std::string libelle,
                                               const std::vector<std::string>& noms, bool afficherLibelle);
  // A field of a domain kind (TChampStructures, TChampAlternance...), given the base's grid.
  template <class T>
  T* AjouterChampDomaine(std::string nom, bool obligatoire, std::string court, std::string libelle) {
    auto champ = std::make_unique<T>(std::move(nom), obligatoire, std::move(court), std::move(libelle));
    T* c = champ.get();
    if constexpr (std::is_base_of_v<TAvecGrilleImport, T>) DonnerGrille(*c);
    AjouterChamp(std::move(champ));
    return c;
  }

  static std::string CheminChamp(const std::vector<std::string>& noms);
  void DefinirInfosChamp(std::string_view nom, std::vector<std::string> textes);

  // --- Reading the current line, by field name (the field must be of the class named) ---
  std::string LireTexte(std::string_view nom) const;
  bool LireBooleen(std::string_view nom) const;
  double LireDate(std::string_view nom) const;
  double LireDuree(std::string_view nom) const;
  std::int32_t LireEntier(std::string_view nom) const;
  double LireReel(std::string_view nom) const;
  std::int32_t LireEnumere(std::string_view nom) const;
  bool EstRenseigne(std::string_view nom) const;

  // --- Counts ---
  void CompterCreation(const std::string& libelle, std::uint32_t n);
  void CompterModification(const std::string& libelle, std::uint32_t n);
  const std::map<std::string, TCompteBilan>& Bilan() const { return bilan_; }
  // The closing report's text ("FicImportAucuneDonnee" without counts).
  std::string TexteBilan() const;

  // --- Find or create: the position found or made, else the default ---
  std::int32_t TrouverOuCreer(const TTrouverOuCreerImport& cible, std::vector<std::string> cles,
                              std::int32_t defaut, std::vector<std::string> valeursCreation = {});
  std::int32_t TrouverOuCreerStatutProfesseur(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerDiscipline(const std::string& code, const std::string& libelle, std::int32_t defaut);
  std::int32_t TrouverOuCreerVille(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerPays(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerGrade(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerModaliteAffectation(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerModaliteService(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerFonction(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerNatureSupport(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerProfesseur(const std::string& texte, std::int32_t defaut, bool creationPermise);
  std::int32_t TrouverOuCreerClasse(const std::string& texte, std::int32_t defaut, bool creationPermise);
  std::int32_t TrouverOuCreerPartition(const std::string& nom, std::int32_t genrePartition, std::int32_t defaut);
  std::int32_t TrouverOuCreerPartie(const std::string& nom, std::int32_t partition, std::int32_t defaut);
  std::int32_t TrouverOuCreerAlternance(const std::string& code, std::int32_t numerateur, std::int32_t defaut);
  std::int32_t TrouverOuCreerModaliteCours(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerPonderation(double numerateur, double denominateur, double valeur, std::int32_t defaut);
  std::int32_t TrouverOuCreerMatiere(const std::string& code, const std::string& libelle, bool parLibelle,
                                     std::int32_t defaut);
  std::int32_t TrouverOuCreerGroupe(const std::string& texte, std::int32_t defaut, bool* cree = nullptr);
  std::int32_t TrouverOuCreerSalle(const std::string& texte, std::int32_t defaut);
  // The long label and the short one (the code when empty) are given at creation.
  std::int32_t TrouverOuCreerMEF(const std::string& code, const std::string& code2, const std::string& libelle,
                                 std::int32_t defaut, bool* cree = nullptr, const std::string& libelleCourt = {});
  std::int32_t TrouverOuCreerLieu(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerRegime(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerProvenance(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerMotifSortie(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerRegimeSortie(const std::string& code, const std::string& description, std::int32_t defaut);
  std::int32_t TrouverOuCreerStatutEleve(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerLienParente(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerSituation(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverOuCreerProfession(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverNiveau(const std::string& texte, std::int32_t defaut);
  std::int32_t TrouverCivilite(const std::string& nom, std::int32_t defaut);
  std::int32_t TrouverMEFParCodes(const std::string& texte, std::int32_t defaut);

  void DefinirCodeProvenance(std::int32_t position, const std::string& code);
  void DefinirCodeMotifSortie(std::int32_t position, const std::string& code);
  void DefinirCodeStatutEleve(std::int32_t position, const std::string& code);
  void DefinirCodeLienParente(std::int32_t position, const std::string& code);
  void DefinirCodeSituation(std::int32_t position, const std::string& code);
  void DefinirCodeProfession(std::int32_t position, const std::string& code);

  // The name the import gives to a reserved partition name of the file ("" when the name
  // is not reserved).
  std::string NomPartitionImporte(const std::string& nom, std::int32_t genrePartition);

  ICiblesImport& Cibles() const;

  std::string LibelleEntite;
  bool EnSimulation = false;
  TPossede<TProprietes> Options;
  TPossede<TAssociationStringString> NomsPartitions;
  // The most word splits a teacher lookup tries.
  static constexpr int NombreMaximalDecoupesProfesseur = 16;

 protected:
  void DonnerGrille(TAvecGrilleImport& champ);

 private:
  template <class T>
  T& ChampDe(std::string_view nom) const;
  void DefinirCode(TGenreCibleImport genre, std::int32_t position, const std::string& code, std::int32_t largeur);

  ICiblesImport* cibles_;
  std::map<std::string, TCompteBilan> bilan_;
};

// Runs an import on a file without writing anything: every cell's text, status and
// message, line by line. Statuses: 0 nothing to say, 1 the value will be corrected, 3 it
// will be replaced by the default, 4 the value or the line cannot be imported, 5 (line
// only) the correspondence itself is refused.
class TImportSimulation : public TImport {
 public:
  struct TypeInfosVisualisationCellule {
    std::string Texte;
    std::uint8_t Statut = 0;
    std::string Message;
  };
  // Cell 0 describes the whole line, cell i + 1 the column of index i.
  struct TInfosVisualisationLigne {
    std::vector<TypeInfosVisualisationCellule> Cellules;
  };

  // Neither is owned.
  TImportSimulation(TImportationEnColonnes* importCible, const TCorrespondanceImport* correspondance);

  void Debut() override;
  void DefinirChamps() override;
  void TraiterLigne(int numeroLigne, const TCorrespondanceImport& correspondance) override;
  void Terminer(const TCorrespondanceImport&) override {}

  // The number of lines simulated.
  int Simuler(TSourceImport& source);
  int NombreLignes() const { return static_cast<int>(Lignes.size()); }
  // The line from 1 and the named column: its text; the line's status and message when it
  // has one, else the cell's. False for a line or a column that is not there.
  bool InfosCellule(std::string_view colonne, int numeroLigne, std::string* message, std::uint8_t& statut,
                    std::string& texte) const;

  TImportationEnColonnes* ImportCible;
  const TCorrespondanceImport* Correspondance;
  std::unique_ptr<TCorrespondanceImport> CorrespondanceBrute;
  std::vector<TInfosVisualisationLigne> Lignes;
  std::map<std::string, int> IndicesColonnes;
  int NombreErreursCorrespondance = 0;
  std::string MessageCorrespondance;

 private:
  std::vector<TChampStdString*> brutes_;
};

}  // namespace brevanor
