#pragma once
// The student display's contents: the students of the classes, class parts and groups shown
// (a group through its components), as rows of the resource lists' contents record ordered on
// one sort key ("zzzz" for an empty value, so that it comes last); the seven columns of the
// display as a descriptor table; the option rank each option column shows; the titles of the
// option columns; and what dragging a student out of the list does (join a class part of its
// class, leave its class or its class part).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/resources/models/ContenuListe.h"
#include "ui/resources/models/DescriptionsColonnes.h"

namespace brevanor {

class TNetBase;

// The student columns of the column catalogue (list 10) the display shows, by code.
inline constexpr std::uint8_t ColEleveNom = 1, ColEleveNaissance = 3, ColEleveClasse = 5, ColEleveOption1 = 10,
                              ColEleveOption2 = 11, ColEleveOption3 = 12, ColEleveAutresOptions = 13;
inline constexpr std::size_t NombreCodesColonnesEleves = 14;
inline constexpr std::uint8_t NumeroListeEleves = 10;
// The display's genres of resources: group, class, class part.
inline constexpr std::uint8_t GenreAffGroupe = 1, GenreAffClasse = 2, GenreAffPartie = 3;
// The sort key of an empty value, and the keys' length.
inline constexpr const char* CleTriEleveDefaut = "zzzz";
inline constexpr std::size_t LongueurCleTriEleve = 40;

// A display column: its catalogue identifier, code, designed width and hint key.
struct TColonneAffichageEleves {
  const char* Identifiant;
  std::uint8_t Code;
  int Largeur;
  const char* CleBulle;
};
extern const std::array<TColonneAffichageEleves, 7> ColonnesAffichageEleves;
// The column widths by size level (1 to 7): the name and class columns, the option columns;
// the birth date keeps its width (0 here).
int LargeurColonneEleveParTaille(std::uint8_t code, int taille);

// What the student lists read of the student kind's list logic not built yet (the options by
// rank, the read-only test, the setting that allows dropping students on class parts); given
// by the application, faked in tests. Defaults: no option, editable, dropping allowed.
class IServicesListeEleves {
 public:
  virtual ~IServicesListeEleves() = default;
  // The student's option of that rank (1 to 12); empty when none.
  virtual std::string TexteOption(std::uint32_t /*eleve*/, std::uint8_t /*rang*/) { return {}; }
  // The student's options of ranks other than the three given.
  virtual std::string AutresOptions(std::uint32_t /*eleve*/, const std::array<std::uint8_t, 3>& /*rangs*/) {
    return {};
  }
  virtual bool LectureSeule() { return false; }
  virtual bool DepotSurPartiesAutorise() { return true; }
};

// The base's own answers: the options of the current year (year kind 0) by rank, each by its
// subject's code (short) or label (long); the subject numbers 0 and 1 name none.
// The read-only test and the drop on class parts keep their defaults.
class TServicesListeElevesBase : public IServicesListeEleves {
 public:
  explicit TServicesListeElevesBase(TNetBase* base) : Base(base) {}
  // The code of the subject at that rank.
  std::string TexteOption(std::uint32_t eleve, std::uint8_t rang) override;
  // The labels of the subjects at the other ranks, in rank order, joined by ", ".
  std::string AutresOptions(std::uint32_t eleve, const std::array<std::uint8_t, 3>& rangs) override;

 private:
  TNetBase* Base;
};

// The option rank each option column shows (1 to 12; start 1, 2, 3).
struct TRangsOptions {
  std::array<std::uint8_t, 3> Rangs{1, 2, 3};
  // The option column (1, 2, 3) of a catalogue column (10, 11, 12); 0 for another column.
  static int OrdreColonneOptionDeColonne(std::int32_t colonne);
  static bool EstColonneOption(std::int32_t colonne) { return OrdreColonneOptionDeColonne(colonne) != 0; }
  // The rank of an option column; 0 for another column.
  std::uint8_t RangOptionColonne(std::int32_t colonne) const;
  // Stores the rank (1 to 12) of an option column; another column or rank changes nothing.
  void FixerRangOption(std::int32_t colonne, std::uint8_t rang);
};

// The part of a student row the columns read.
struct TLigneColonnesEleves {
  TNetBase* Base = nullptr;
  std::uint32_t Eleve = 0;
  const TRangsOptions* Rangs = nullptr;
  IServicesListeEleves* Services = nullptr;  // none: the defaults
  IServicesListeEleves& Servir() const;
};
using TDescriptionColonneEleve = TDescriptionColonne<TLigneColonnesEleves>;
extern const std::array<TDescriptionColonneEleve, NombreCodesColonnesEleves> DescriptionsColonnesEleves;

// The cell text of a column code.
std::string TexteCelluleColonneEleve(TLigneColonnesEleves& l, std::int32_t colonne);
// The sort key of the student on a column, at most 40 bytes: the name; the birth date as
// "yyyymmdd"; the class text followed by the name; the option of the column's rank; the other
// options; "zzzz" for an empty value and any other column.
std::string CleTriEleve(TLigneColonnesEleves& l, std::int32_t colonne);
// The sort columns the display keeps (name, birth date, class, options 1 to 3).
bool ColonneTriAffichageEleves(std::int32_t colonne);

// The title of an option column: "FicLstSelectionOption_I" with its rank, or
// "FicAffElevesCourtOption_I" when court.
std::string TitreOptionEleve(std::uint8_t rang, bool court);
// The popup's item tag of a rank for the column shown at that index, and back.
constexpr int EtiquetteRangOption(std::uint8_t rang, int indexAffiche) { return rang + 100 * indexAffiche; }
constexpr int IndexAfficheDEtiquette(int etiquette) { return etiquette / 100; }
constexpr std::uint8_t RangDEtiquette(int etiquette) { return static_cast<std::uint8_t>(etiquette % 100); }

// The students of a base as a list kind: the rows are the students of the resources given.
class TGenreListeEleves : public IGenreContenuListe {
 public:
  explicit TGenreListeEleves(TNetBase* base, IServicesListeEleves* services = nullptr)
      : Base(base), Services(services), ServicesBase(base) {}

  void PourChaqueSelectionne(const TVisite& visite) override;
  void PourChaqueMarque(const TVisite& visite) override;  // the extracted students
  void PourChaqueParNom(const TVisite& visite) override;  // every student
  bool Existe(std::uint32_t eleve) override;
  bool EstExtrait(std::uint32_t eleve) override;
  bool EstSpeciale(std::uint32_t eleve) override { return eleve == 0; }
  std::uint32_t RangNom(std::uint32_t eleve) override { return eleve; }
  bool Positionner(std::uint32_t eleve) override;
  void Verrouiller() override;
  void Deverrouiller() override;
  std::int32_t ValeurTri(std::uint8_t) override { return 0; }
  std::string TexteTri(std::uint8_t colonne) override;

  TLigneColonnesEleves LigneColonnes(std::uint32_t eleve);
  TNetBase* GetBase() const { return Base; }

  // The resources whose students are listed: (genre 1, 2 or 3, number).
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Ressources;
  TRangsOptions Rangs;

 private:
  TNetBase* Base;
  IServicesListeEleves* Services;  // nil: the base's own answers
  TServicesListeElevesBase ServicesBase;
  std::uint32_t Courant = 0;
};

// A student display's contents: its kind and its rows.
struct TContenuListeEleves {
  explicit TContenuListeEleves(TNetBase* base, IServicesListeEleves* services = nullptr) : Genre(base, services) {}
  TContenuListeEleves(const TContenuListeEleves&) = delete;
  TContenuListeEleves& operator=(const TContenuListeEleves&) = delete;
  TGenreListeEleves Genre;
  TContenuListe Contenu{Genre};
};

// The rows of the students of the resources, sorted on the column.
void RemplirListeEleves(TContenuListeEleves& c, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources,
                        std::uint8_t colonneTri);
// The counts of a multiple selection: groups, class parts, classes.
struct TComptesRessourcesEleves {
  std::uint32_t Groupes = 0, Parties = 0, Classes = 0;
};
TComptesRessourcesEleves CompterRessourcesEleves(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources);
// The title of one resource: its name by its genre, " - " and the translation of
// "WinConstEleves".
std::string TitreRessourceEleves(TNetBase* base, std::uint8_t genre, std::uint32_t ressource);

// Dropping a dragged student.
enum class TDepotEleve : std::uint8_t { Aucun, AjouterAPartie, RetirerDeClasse, RetirerDePartie };
// Whether a class part under the mouse accepts the student: only when the display shows a
// class, the current display is of class parts (genre 3) and the setting allows it, for a part
// of the student's class.
bool PartieAccepteEleve(TNetBase* base, std::uint32_t partie, std::uint32_t eleve, std::uint8_t genreAffiche,
                        std::uint8_t genreAffichageCourant, bool depotAutorise);
// What a drop outside the list does: join the accepting part; nothing over a class part that
// does not accept the student (its ghost was red); else leave the class shown; else leave the
// class part designated or shown.
TDepotEleve DecisionDepotEleve(bool surUnePartie, bool partieAcceptante, std::uint8_t genreAffiche,
                               bool fournisseurPartie);
// The ghost's first colour: the list's selection colour inside the list, else red, or green
// over an accepting part; green when not dragging. The second colour is always white.
inline constexpr std::uint32_t CouleurFantomeRefus = 255, CouleurFantomeAccord = 32768, CouleurFantomeFond = 16777215;
std::uint32_t CouleurFantomeEleve(bool enGlissement, bool dansLaListe, bool partieAcceptante,
                                  std::uint32_t couleurSelection);

}  // namespace brevanor
