#pragma once
// Settings orders: every change of a setting of an open base is an order that writes the
// settings record of the base current when it runs, then records that the base's settings
// changed. The concrete orders are rows (their metaclasses, in OrdresParametres.cpp), each
// of a form: a value of one type (published parameter 1) placed by selectors or by a genre
// read in one table of the settings by genre, or a model block copied whole (raw bytes of
// the block's size after the request part).
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Version.h"
#include "model/orders/OrdresDB.h"

namespace brevanor {

class TContexteApplication;
class TNetBaseZoK;
struct TypeInfosBase;

// The base of the settings orders: its base is the current base of its context (taken from
// the reading formatter when read); its broadcast first records the change (VerifierSession),
// then broadcasts; a broadcast that failed carries the check's failure with its own.
class TOrdreReseauParametres : public TOrdreDBReseauDiffusable {
  BV_CLASSE(TOrdreReseauParametres)

 public:
  TOrdreReseauParametres() = default;
  // An order of the default interlocutor on the context.
  explicit TOrdreReseauParametres(TContexteApplication* contexte)
      : TOrdreDBReseauDiffusable(nullptr), ContexteOrdre(contexte) {}

  TNetBase* InterfaceBase() const override;
  TResultat* Diffuser() override;
  // The check that the base may change: a base not read-only whose control's immediate
  // writing is off opens its work session (the base counts as modified); otherwise a problem
  // that the control's file state reports fails. A failure, or any exception, is (500, 130,
  // none) with the state's text below it.
  [[nodiscard]] virtual TResultat* VerifierSession();
  void DeserialiserModeRequete(IFormatter* f) override;

  TContexteApplication* Contexte() const { return ContexteOrdre; }
  void DefinirContexte(TContexteApplication* contexte) { ContexteOrdre = contexte; }
  // The current base of the context when it is a product base; nil otherwise.
  TNetBaseZoK* BaseCourante() const;

 protected:
  TContexteApplication* ContexteOrdre = nullptr;  // not owned
};

// The forms of the concrete settings orders.
enum class FormeOrdreParametre : std::uint8_t {
  Booleen,         // value published as "ParametreBoolean"
  Texte,           // "ParametreString"
  Entier,          // "ParametreInteger"
  Cardinal,        // "ParametreCardinal"
  DateHeure,       // "ParametreTDateTime"
  Duree,           // "ParametreTypeDuree"
  Couleur,         // "_ParametreTColor"
  JourFermeture,   // "_DemiJournee", "Jour", "Ajout"
  LibelleHoraire,  // "_PositionPlage", "Place"
  Modele,          // a block of a fixed size
  Ensemble,        // a set whose size "SizeSetOf" travels (1 or 8 bytes, by its genre)
};

class TOrdreParametre;
// The write of a concrete order into the settings record (selectors read from the order):
// false, nothing written, when a selector or the carried record does not hold.
using TEcrireParametre = bool (*)(TOrdreParametre& ordre, TypeInfosBase& infos);

// The row of a concrete settings order: its metaclass (exact class name, parent the
// abstract order of its form, its own published selectors), its write and its block size.
class TClasseOrdreParametre : public TClasse {
 public:
  constexpr TClasseOrdreParametre(const char* nom, Acces parent, FormeOrdreParametre forme,
                                  std::span<const TProprieteDeclaree> selecteurs, TEcrireParametre ecrire,
                                  std::uint32_t tailleModele = 0)
      : TClasse(nom, parent, nullptr, {}, selecteurs), Forme(forme), Ecrire(ecrire), TailleModele(tailleModele) {}
  TObject* CreerVierge() const override;
  bool PeutCreerVierge() const override { return true; }

  FormeOrdreParametre Forme;
  TEcrireParametre Ecrire;  // nil: the generic write by genre of the form
  std::uint32_t TailleModele;
};

// A concrete settings order, answering its row as its metaclass. Published parameter 1 is
// the value (or the first selector of the forms without one); Modele holds the block of a
// model order. Traiter writes the current base's record; a selector, a genre or an option
// outside its table, or a whole record whose places leave the day, writes nothing and is
// refused (500, 131).
class TOrdreParametre : public TOrdreReseauParametres {
 public:
  static const TClasse& ClasseStatique();
  const TClasse& Classe() const override;
  explicit TOrdreParametre(const TClasseOrdreParametre& ligne) : Ligne(&ligne) {}
  TOrdreParametre(const TClasseOrdreParametre& ligne, TContexteApplication* contexte)
      : TOrdreReseauParametres(contexte), Ligne(&ligne) {}

  TResultat* Traiter() override;
  // A model travels as exactly its size; a set as the size of its genre, any other size
  // raising the read error.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;

  const TClasseOrdreParametre& GetLigne() const { return *Ligne; }
  // The size of the block this order carries (a set's: SizeSetOf).
  std::uint32_t TailleBloc() const;
  std::vector<std::uint8_t> Modele;

 private:
  const TClasseOrdreParametre* Ligne;
};

// The row of a concrete settings order by class name; nil when none.
const TClasseOrdreParametre* LigneOrdreParametre(std::string_view classe);
// A new order of that class on the context (owned by the caller; nil for an unknown class):
// its parameters are set by index, its block with DefinirModele.
TOrdreParametre* CreerOrdreParametre(TContexteApplication* contexte, std::string_view classe);
// The block of a model order, copied (cut or zero-filled to the row's size).
void DefinirModele(TOrdreParametre& ordre, std::span<const std::uint8_t> bloc);
// The set order: the set and its size, or the set and its genre (size from the genre:
// 1 for genres 0, 1 and 3, 8 for genre 2, else none).
TOrdreParametre* CreerOrdreParametreSetOf(TContexteApplication* contexte, std::span<const std::uint8_t> ensemble,
                                          std::int32_t taille, std::int32_t genre);
TOrdreParametre* CreerOrdreParametreSetOfDeGenre(TContexteApplication* contexte, std::span<const std::uint8_t> ensemble,
                                                 std::int32_t genre);

// The seven extraction labels of a new base's settings: "..." each.
void InitialiserLibellesExtraction(TypeInfosBase& infos);
// The hour-label routines (position in the step 0 or 1, place of the day): the label (6
// characters at most), the hour and its label written as text, one output's display flag.
// A position or place outside the arrays (steps of the day) writes nothing.
void DefinirLibelleHoraire(TypeInfosBase& infos, std::uint32_t position, std::uint32_t place, std::string_view texte);
void DefinirHeureLibelleHoraire(TypeInfosBase& infos, std::uint32_t position, std::uint32_t place, double heure);
void DefinirAffichageLibelleHoraire(TypeInfosBase& infos, std::uint32_t position, std::uint32_t place,
                                    std::uint32_t sortie, bool affichage);

// What the course records give the frequency orders of a base: bring every course of that
// frequency (Periode) to the new weeks. Installed for a base number in the context; none:
// the week set is written alone.
struct ICoursFrequences {
  virtual ~ICoursFrequences() = default;
  virtual void AmenerCoursAuxSemaines(std::uint8_t periode, const TypeDomaineHebdomadaire& semaines) = 0;
};
// The school parameters' list of properties of a base (settings kept under text keys beside
// the base's record): the settings written there too ("Impression.DeclencherAlerteImpression",
// "Impression.LimiteAlerteImpression") are handed to it. None installed: not written there.
struct IProprietesParametres {
  virtual ~IProprietesParametres() = default;
  virtual void EcrireBooleen(std::string_view cle, bool valeur) = 0;
  virtual void EcrireEntier(std::string_view cle, std::int32_t valeur) = 0;
};
// The program's list of properties of a base: the property bag saved with its settings record
// is written from the record's fields, so a key is written into the field it is saved from
// (the print-alert switch and limit); a key the bag does not take from the record is ignored.
// Used when nothing else is installed for the base.
class TProprietesParametresBase final : public IProprietesParametres {
 public:
  explicit TProprietesParametresBase(TypeInfosBase& infos) : Infos(infos) {}
  void EcrireBooleen(std::string_view cle, bool valeur) override;
  void EcrireEntier(std::string_view cle, std::int32_t valeur) override;

 private:
  TypeInfosBase& Infos;
};
// What the settings orders of the automatic tasks ("...SurModele" of the save, the archive
// and the grade-book export) keep in the base's settings record (their owner's block, saved
// with the base) and hand on: the block as it travelled and the copy of the base it replaces
// (true: the client-server copy). The save's record is 280 bytes, the archive's 268,
// the export's 24.
enum class GenreParametresTache : std::uint8_t { Sauvegarde, Archivage, Export };
constexpr std::uint32_t TailleParametresTache(GenreParametresTache genre) {
  return genre == GenreParametresTache::Sauvegarde ? 280u : (genre == GenreParametresTache::Archivage ? 268u : 24u);
}
// The owners of the blocks of a base's settings record beyond its fields
// (`TypeInfosBase::BlocsReglages`), each number given once and never taken again.
enum class ProprietaireBlocReglages : std::uint16_t {
  Sauvegarde = 1,         // the automatic save's record
  Archivage = 2,          // the archive's record
  Export = 3,             // the grade-book export's record
  ConsultationMode1 = 4,  // the consultation rights of mode 1
  ConsultationMode2 = 5,  // the consultation rights of mode 2
  ParametresInitiaux = 6, // the initial settings record a new base was created with
  SauvegardeClientServeur = 7,  // the client-server copies of the three task records
  ArchivageClientServeur = 8,
  ExportClientServeur = 9,
  OptionsAcces = 10,      // the base's access options (TOptionsAccesBase)
  VersionFichier = 11,    // the version record of the file the base was read from
  Fonctionnalites = 12,   // the base's feature settings (one byte a feature)
};
// The size of the feature settings' block, which "TOrdreModifierFonctionnalitesSurModele"
// carries and writes (all off: no block).
inline constexpr std::uint32_t TailleBlocFonctionnalites = 51;
// The block of a task's record: the single-user copy, or the client-server one.
constexpr ProprietaireBlocReglages ProprietaireBlocTache(GenreParametresTache genre, bool clientServeur = false) {
  const auto rang = static_cast<std::uint16_t>(genre == GenreParametresTache::Sauvegarde
                                                   ? 1
                                                   : (genre == GenreParametresTache::Archivage ? 2 : 3));
  return static_cast<ProprietaireBlocReglages>(clientServeur ? rang + 6 : rang);
}
// The block of an owner in a settings record (empty when the record holds none); its
// replacement (an empty block takes the owner's out).
[[nodiscard]] std::span<const std::uint8_t> BlocReglages(const TypeInfosBase& infos, ProprietaireBlocReglages proprietaire);
void DefinirBlocReglages(TypeInfosBase& infos, ProprietaireBlocReglages proprietaire,
                         std::span<const std::uint8_t> bloc);
// The base's access options, kept in their owner's block (one byte each, in this order; a
// block of another size counts as none): all off while the record holds none, and an
// all-off record keeps no block.
struct TOptionsAccesBase {
  bool EcritureExigee = false;         // the base opens for writing or not at all
  bool TravailExclusif = false;        // as above, and a file that cannot be written is told at once
  bool ConsultationAutorisee = false;  // in consultation the base is read after the consultation login
  static constexpr std::size_t Taille = 3;
  bool operator==(const TOptionsAccesBase&) const = default;
};
[[nodiscard]] TOptionsAccesBase OptionsAccesBase(const TypeInfosBase& infos);
void DefinirOptionsAccesBase(TypeInfosBase& infos, const TOptionsAccesBase& options);
// The version record of the file the base was read from, kept whole in its owner's block:
// false (the version left as it was) while the record holds no block of its size.
[[nodiscard]] bool VersionFichierBase(const TypeInfosBase& infos, TVersionLogiciel& version);
void DefinirVersionFichierBase(TypeInfosBase& infos, const TVersionLogiciel& version);
// The application's tasks, given each block that an order writes.
struct IParametresTaches {
  virtual ~IParametresTaches() = default;
  virtual void RecevoirParametres(GenreParametresTache genre, std::span<const std::uint8_t> bloc,
                                  bool clientServeur) = 0;
};
// The settings services of a base number in the context (made empty on first use).
struct IParametresGrille;
struct TServicesParametres {
  ICoursFrequences* CoursFrequences = nullptr;  // not owned
  IParametresGrille* Grille = nullptr;          // not owned
  IProprietesParametres* Proprietes = nullptr;  // not owned
  IParametresTaches* Taches = nullptr;          // not owned
};
TServicesParametres& ServicesParametres(TContexteApplication& contexte, std::int32_t numeroBase);

void InitialiserOrdresParametres();

}  // namespace brevanor
