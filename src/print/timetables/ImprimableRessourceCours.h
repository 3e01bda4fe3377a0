#pragma once
// The course list of teachers, classes or groups printed as the courses-of-a-resource display
// shows it: one block of lines per resource (class headings, resources, subjects, courses)
// with the subject, modality, linked resources, the periods each course runs in, duration,
// alternation, weekly and annual occupation and, for teachers, the weighting and weighted
// durations, and a legend of the period colours at the foot of every full page. The printed
// lines are gathered, for one run only, in a line table the printable owns; the run frees it
// on every path. The course lists' dialogs and the teacher e-mail target drive it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "print/framework/RapportListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class IImageImp;
class TNetBase;

// The most periods a legend row shows.
inline constexpr std::int32_t PeriodesParLigneLegende = 7;
// The periods of a calendar a line can mark (entry 0 holds the calendar).
inline constexpr std::size_t PeriodesLigneCoursImp = 52;
// The background of a line whose subject, modality and linked resources are not drawn.
inline constexpr TColor FondLigneCoursMasquee = 0x804000;

// Levels of a printed line.
inline constexpr std::int32_t NiveauLigneSansRessource = 1, NiveauLigneRessource = 2, NiveauLigneMatiere = 3,
                              NiveauLigneCours = 4;
// Kinds of a printed line: a printed line, an empty one, else legend row k (from 1).
inline constexpr std::int32_t GenreLigneCoursImprimee = 0, GenreLigneCoursVide = -1;

// A line as the courses-of-a-resource source prepares it, its texts already written.
struct TLignePrepareeCoursImp {
  std::int32_t Niveau = NiveauLigneCours;
  std::uint32_t Ressource = 0;  // the resource whose list holds it
  bool SansRessource = false;   // a class heading
  std::string TexteRessource, Matiere, Modalite, Ressources, Duree, Alternance, Occupation, Annuel, Ponderation,
      DureePonderee, AnnuelPondere;
  bool CoEnseignement = false;
  bool SousCours = false;  // a course of a parent course
  std::uint32_t Calendrier = 0;
  TypeDomaineHebdomadaire Semaines{};
};

// A period of a calendar as the lines and the legend show it.
struct TPeriodeCoursImp {
  std::string Nom, Code;
  TColor Couleur = clWhite;
  TypeDomaineHebdomadaire Semaines{};
};

// What the printable reads of the courses of its resources: the prepared lines of one
// resource, the periods of a calendar (in period order, the whole year left out), the
// calendars with periods, and the display's week choice.
class ISourceCoursRessourceImp {
 public:
  virtual std::vector<TLignePrepareeCoursImp> LignesRessource(std::uint32_t ressource) = 0;
  virtual std::vector<TPeriodeCoursImp> PeriodesCalendrier(std::uint32_t calendrier) = 0;
  virtual std::vector<std::uint32_t> CalendriersAvecPeriodes() = 0;
  // The base has more than one period record.
  virtual bool PlusieursPeriodes() = 0;
  // The display's weeks are the whole year.
  virtual bool SemainesAnneeEntiere() = 0;
  // The lines of classes (kind 2) and class parts (kind 3) listed together as one selection of
  // the display: a class heading counts the class's parts among them when `partiesChoisies`
  // (the data choice is the selection), else names the class with all its parts. By default
  // the lines of each class, one after the other.
  virtual std::vector<TLignePrepareeCoursImp> LignesElements(const std::vector<TRessourceImp>& elements,
                                                             bool partiesChoisies);

 protected:
  ~ISourceCoursRessourceImp() = default;
};

// One printed line, its texts cut to the table's lengths at character boundaries.
struct TLigneCoursImp {
  std::uint32_t Numero = 0;
  std::int32_t Genre = GenreLigneCoursImprimee;
  std::int32_t Niveau = NiveauLigneCours;
  std::uint32_t Ressource = 0;
  bool HautDePage = false, Dernier = false;
  std::string TexteRessource;
  bool SansRessource = false;
  std::string Matiere, Modalite;
  bool CoEnseignement = false;
  std::string Ressources;
  // Entry 0 the line's calendar; entry i the colour of period i when the course meets it.
  std::array<std::uint32_t, PeriodesLigneCoursImp + 1> Couleurs{};
  std::array<std::string, PeriodesLigneCoursImp + 1> Codes;
  std::string Duree, Alternance, Occupation, Annuel, Ponderation, DureePonderee, AnnuelPondere;
  TColor CouleurTexteRessource = clBlack, CouleurTexte = clBlack, Fond = clWhite;
  std::uint8_t Style = 0;

  // Kind 0, marks off, texts empty, no period, black on white, regular (number, level and
  // resource kept).
  void Vider();
};

// The field lengths, in characters.
inline constexpr std::size_t LongueurTexteRessourceImp = 50, LongueurMatiereImp = 50, LongueurModaliteImp = 10,
                             LongueurRessourcesImp = 50, LongueurDureeImp = 20, LongueurAlternanceImp = 10,
                             LongueurValeurImp = 20;

// A legend row: its calendar and how many of its periods it shows.
struct TLigneLegendeCoursImp {
  std::uint32_t Calendrier = 0;
  std::int32_t NombrePeriodes = 0;
};

// The lines of one run and what the run decided.
class TTableLignesCoursImp {
 public:
  std::int32_t LignesParPage = 1;
  bool UnePageParRessource = false;
  bool AvecLegende = false;
  std::vector<TLigneLegendeCoursImp> Legende;
  std::vector<TLigneCoursImp> Lignes;  // line n at n - 1
  // The periods of each calendar met, read once.
  std::map<std::uint32_t, std::vector<TPeriodeCoursImp>> Periodes;

  std::int32_t NombreLignesLegende() const { return static_cast<std::int32_t>(Legende.size()); }
  std::int32_t Nombre() const { return static_cast<std::int32_t>(Lignes.size()); }
  // Line n (from 1); none outside the table.
  const TLigneCoursImp* Ligne(std::int32_t n) const;
};

class TImprimableRessourceCours : public TImprimableListeRessource {
  BV_CLASSE(TImprimableRessourceCours)

 public:
  using TImprimableListeRessource::TImprimableListeRessource;

  // Every page starts with its resource's name (the e-mail target).
  bool AvecEntete = false;
  // Without a page per resource, the legend also follows the last line of the run.
  bool LegendeEnFin = false;
  TJeuxCouleurs Jeu = JeuCouleursPredefini(0);
  const IImageImp* ImageCoEnseignement = nullptr;  // "CoursCoEnseignement"; not owned

  // 0 teacher, 1 group, 2 class.
  virtual std::uint8_t GenreRessource() const = 0;
  std::string NomRessource(std::uint32_t ressource) const;

  // The line table of the run (an older one freed first), and its freeing.
  void CreerTableLignesCours();
  void LibererTableLignesCours() { Table.reset(); }
  TTableLignesCoursImp* TableLignes() const { return Table.get(); }

  // The source and the options read for the run; the header rows and legend rows follow.
  void PreparerExecution(ISourceCoursRessourceImp& source, bool unePageParRessource);
  void AjouterLignesRessource(const std::vector<TLignePrepareeCoursImp>& lignes);
  void AjouterLignesLegende(std::int32_t n);
  void CompleterPage();
  void AjouterLigneCours(const TLignePrepareeCoursImp& ligne);

  // The run over the resources: the trial layout, the lines, then the report to its target
  // (or through the preview); the line table freed on every path. Without a line the
  // framework's no-data exception.
  bool Imprimer(TRapportOldListeZOK& rapport, ISourceCoursRessourceImp& source,
                const std::vector<std::uint32_t>& ressources, bool unePageParRessource, bool apercu);
  // The same, the pages laid out only.
  void Paginer(TRapportOldListeZOK& rapport, ISourceCoursRessourceImp& source,
               const std::vector<std::uint32_t>& ressources, bool unePageParRessource);

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override { LigneCourante = Table ? Table->Ligne(n) : nullptr; }
  std::optional<TRessourceImp> RessourceDeLaPage(std::int32_t page) override;

  // The periods column and the annual ones are shown.
  bool AvecPeriodes() const { return PlusieursPeriodes && AnneeEntiere; }
  bool AvecAnnuel() const { return PlusieursPeriodes; }

 private:
  template <class Lancer>
  bool Executer(TRapportOldListeZOK& rapport, ISourceCoursRessourceImp& source,
                const std::vector<std::uint32_t>& ressources, bool unePageParRessource, Lancer lancer);
  void Cellule(std::int32_t colonne, std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c);
  void EnTete(std::int32_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void CelluleRessource(const TLigneCoursImp& l, const TRect& r, TCanevasImp& c);
  void CellulePeriodes(const TLigneCoursImp& l, const TRect& r, TCanevasImp& c);
  void CelluleLegende(const TLigneCoursImp& l, const TRect& r, TCanevasImp& c);
  void MarquePeriode(TCanevasImp& c, const TRect& carre, TColor couleur, const std::string& code) const;
  const std::vector<TPeriodeCoursImp>& PeriodesDe(std::uint32_t calendrier);
  // The right edge of the columns from k to k + n - 1.
  std::int32_t Etendre(const TRect& r, std::size_t k, std::size_t n) const;
  std::int32_t LignesEnTete() const;

  std::unique_ptr<TTableLignesCoursImp> Table;
  ISourceCoursRessourceImp* Source = nullptr;  // during a run; not owned
  const TLigneCoursImp* LigneCourante = nullptr;
  bool PlusieursPeriodes = false, AnneeEntiere = true;
  std::vector<std::int32_t> Colonnes;  // the column kinds shown, in order
  std::vector<std::int32_t> Largeurs;  // their widths in device pixels
};

// The printables of the three lists.
class TImprimableCoursProfesseurs : public TImprimableRessourceCours {
  BV_CLASSE(TImprimableCoursProfesseurs)
 public:
  using TImprimableRessourceCours::TImprimableRessourceCours;
  std::uint8_t GenreRessource() const override { return GenreImpProfesseur; }
};
class TImprimableCoursGroupes : public TImprimableRessourceCours {
  BV_CLASSE(TImprimableCoursGroupes)
 public:
  using TImprimableRessourceCours::TImprimableRessourceCours;
  std::uint8_t GenreRessource() const override { return GenreImpGroupe; }
};
class TImprimableCoursClasses : public TImprimableRessourceCours {
  BV_CLASSE(TImprimableCoursClasses)
 public:
  using TImprimableRessourceCours::TImprimableRessourceCours;
  std::uint8_t GenreRessource() const override { return GenreImpClasse; }
};

}  // namespace brevanor
