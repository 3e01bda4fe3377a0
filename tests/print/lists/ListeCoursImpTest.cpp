// The course list print on a school built by the product's orders, printed through a column
// list report onto recorded pages (one unit per character): a course takes as many rows as its
// longest resource list and stays on its page, the duration and day columns merge into one,
// the period boxes, the variable mark and the export picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "platform/Dates.h"
#include "platform/Texte.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/lists/ListeCoursImp.h"
#include "print/lists/OutilsCalendriersImp.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/resources/courses/models/ColonnesCours.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/resources/models/FauxColonnesImprimees.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;
constexpr std::uint8_t modeLc = 4;
using TDH = TypeDomaineHebdomadaire;

class ListeCoursImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    (void)OuvrirEcole("liste-cours", essai::DescriptionEcoleSimple(3, 2, 4, 1, 3), modeLc, ListeImpCours,
                      ColonnesListeCours);
    Edt = TEmploiDuTemps::Instance(Contexte, Base->GetNumero());
    ASSERT_NE(Edt, nullptr);
    RecalculerDansDomaineDesCours(Contexte, Base->GetNumero());
    Source = std::make_unique<TSourceColonnesCoursBase>(Base);
  }
  // A report whose printable merges the date columns or not.
  void Preparer(bool fusion) {
    PreparerRapport(
        [this, fusion](TRapport& r) -> TImprimableListeRessources& {
          return CreerImprimableListeCours(r, Organisateur, Colonnes.Catalogue(), modeLc, fusion);
        },
        "Liste des cours");
    rapport->GetOptionsListe().AvecTitre = false;
  }
  // The courses printed in that order, laid out on the measured pages.
  bool Imprimer(const Numeros& cours) {
    TDemandeListeRessource demande;
    demande.Paginer = true;
    return ImprimerListeRessources(*rapport, *imprimable, demande, [&] {
      return LignesListeCours(Base, *Source, cours, MiseEnPageListeCours(Base, Organisateur, imprimable->LignesParPage));
    });
  }
  void Ressources(std::uint32_t cours, std::uint8_t genre, const Numeros& retirer, const Numeros& ajouter) {
    const std::uint32_t cible[] = {cours};
    const TypeRefusMultiple r = ModifierRessourcesCours(*Edt, cible, genre, retirer, ajouter, TDH::AnneeEntiere());
    ASSERT_TRUE(r.empty());
  }
  // The texts whose cell starts in [x, x + l).
  static std::vector<TTexteLp> Colonne(const TPageLp& p, std::int32_t x, std::int32_t l) {
    std::vector<TTexteLp> r;
    for (const auto& t : p.Textes)
      if (t.Clip.Left >= x && t.Clip.Left < x + l) r.push_back(t);
    return r;
  }
  static std::vector<std::string> Chaines(const std::vector<TTexteLp>& textes) {
    std::vector<std::string> r;
    for (const auto& t : textes) r.push_back(t.Chaine);
    return r;
  }
  // A trimester calendar with its yearly relations and periods, the year's dates set first.
  std::uint32_t CalendrierTrimestriel() {
    return essai::CreerCalendrierAvecPeriodes(Contexte, Base, "Trimestres", MC_Trimestriel);
  }

  TEmploiDuTemps* Edt = nullptr;
  std::unique_ptr<TSourceColonnesCoursBase> Source;  // its own default check and services inside
};

// The third item of a ", "-separated list.
std::string element3(const std::string& t) {
  std::size_t p = 0;
  for (int k = 0; k < 2; ++k) p = t.find(", ", p) + 2;
  return t.substr(p, t.find(", ", p) - p);
}

}  // namespace

TEST_F(ListeCoursImp, ACourseTakesTheLinesOfItsLongestResourceList) {
  const std::uint32_t c = Ecole.Cours[0];
  TypeCours a;
  ASSERT_TRUE(TCours::Lire(Base, c, a));
  // Three teachers, one class, two rooms.
  Numeros profs;
  for (std::uint32_t p : Ecole.Professeurs)
    if (profs.size() < 3) profs.push_back(p);
  Ressources(c, GenreProfesseur, Ecole.Professeurs, profs);
  Ressources(c, GenreSalle, Ecole.Salles, {Ecole.Salles[0], Ecole.Salles[1]});
  Preparer(true);
  Choisir({{"ColCoursProf", 200}, {"ColCoursClasse", 200}, {"ColCoursSalle", 200}, {"ColCoursMatiere", 200},
           {"ColCoursFrequence", 100}, {"ColCoursPond", 100}});
  ASSERT_TRUE(Imprimer({c, Ecole.Cours[1]}));
  ASSERT_EQ(Services.Pages.size(), 1u);
  const TPageLp& page = Services.Pages[0];
  const auto enseignants = Colonne(page, 0, 200), classes = Colonne(page, 200, 200), salles = Colonne(page, 400, 200),
             matieres = Colonne(page, 600, 200);
  // The caption, the three lines of the first course, the line of the second.
  ASSERT_EQ(enseignants.size(), 5u);
  EXPECT_EQ(enseignants[0].Chaine, "Long ColCoursProf");
  for (std::size_t k = 0; k < 3; ++k) EXPECT_FALSE(enseignants[k + 1].Chaine.empty());
  const std::int32_t h = enseignants[2].Clip.Top - enseignants[1].Clip.Top;
  ASSERT_GT(h, 0);
  EXPECT_EQ(enseignants[3].Clip.Top - enseignants[2].Clip.Top, h);
  EXPECT_EQ(enseignants[4].Clip.Top - enseignants[1].Clip.Top, 3 * h);  // the second course below the span
  std::string attendu = Source->TexteProfesseurs(c);
  EXPECT_EQ(enseignants[1].Chaine + ", " + enseignants[2].Chaine + ", " + enseignants[3].Chaine, attendu);
  // The class on line 1, empty lines 2 and 3; the rooms on lines 1 and 2.
  EXPECT_EQ(Chaines(classes), (std::vector<std::string>{"Long ColCoursClasse", Source->TexteClasses(c), "", "",
                                                        Source->TexteClasses(Ecole.Cours[1])}));
  ASSERT_EQ(salles.size(), 5u);
  EXPECT_EQ(salles[1].Chaine + ", " + salles[2].Chaine, Source->TexteSalles(c));
  EXPECT_EQ(salles[3].Chaine, "");
  // A single text once, at the top of the three-line cell.
  ASSERT_EQ(matieres.size(), 3u);
  EXPECT_EQ(matieres[1].Chaine, Source->TexteMatiere(c));
  EXPECT_EQ(matieres[1].Clip.Top, enseignants[1].Clip.Top);
  EXPECT_EQ(matieres[1].Clip.Bottom, enseignants[1].Clip.Bottom);
  // A plain text too sits on the first line, as a special one does.
  const auto frequences = Colonne(page, 800, 100), ponderations = Colonne(page, 900, 100);
  ASSERT_EQ(ponderations.size(), 3u);
  ASSERT_EQ(frequences.size(), 3u);
  EXPECT_EQ(ponderations[1].Chaine, Source->TextePonderation(c));
  for (const auto* t : {&ponderations[1], &frequences[1]}) {
    EXPECT_EQ(t->Clip.Top, enseignants[1].Clip.Top);
    EXPECT_EQ(t->Clip.Bottom, enseignants[1].Clip.Bottom);
  }
  EXPECT_FALSE(Services.Ouverte);
}

TEST_F(ListeCoursImp, ALongTeacherListIsCutAtACharacterBoundary) {
  Numeros profs;
  for (int i = 0; i < 12; ++i) {
    std::string nom;
    for (int k = 0; k < 25; ++k) nom += "É";
    ASSERT_TRUE(CreerProfesseur(Base, nom + std::to_string(i), "Zoé", true));
    profs.push_back(TAccesProfesseurs::NumeroCourant(Base));
  }
  const std::uint32_t c = Ecole.Cours[0];
  Ressources(c, GenreProfesseur, Ecole.Professeurs, profs);
  const std::string complet = Source->TexteProfesseurs(c);
  ASSERT_GT(platform::NombreCaracteres(complet), 250u);
  Preparer(true);
  Choisir({{"ColCoursProf", 400}});
  const auto lignes = LignesListeCours(Base, *Source, {c}, MiseEnPageListeCours(Base, Organisateur, 0));
  ASSERT_FALSE(lignes.empty());
  const std::string& coupe = lignes[0].Textes[8];
  EXPECT_EQ(platform::NombreCaracteres(coupe), 250u);
  EXPECT_EQ(coupe, complet.substr(0, coupe.size()));
  EXPECT_EQ(platform::PremiersCaracteres(complet, 250), coupe);
  // One line a teacher the cut text names, the last one the part left of the cut.
  EXPECT_EQ(lignes[0].Etendue, static_cast<std::int32_t>(std::count(coupe.begin(), coupe.end(), ',')) + 1);
  EXPECT_LT(lignes[0].Etendue, 12);
}

TEST_F(ListeCoursImp, DurationAndDayMergeWhenSideBySide) {
  const std::uint32_t place = Ecole.Cours[0], libre = Ecole.Cours[1];
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(Contexte, Base->GetNumero(), &erreur), nullptr) << erreur;
  struct TFin {
    TContexteApplication& C;
    std::int32_t N;
    ~TFin() { LibererMoteurBase(C, N); }
  } fin{Contexte, Base->GetNumero()};
  std::uint32_t p = 0;
  while (p < 40 && TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, place, p, PS_SemaineAB, TDH::AnneeEntiere(), 0, 3))) ++p;
  ASSERT_LT(p, 40u);
  RecalculerDansDomaineDesCours(Contexte, Base->GetNumero());
  const std::string debut = TJoursOuvres::NomJourOuvre(Contexte, 0) + " " + TraduireOuCle("WinConstde") + " ";
  for (const bool inverse : {false, true}) {
    Preparer(true);
    if (inverse)
      Choisir({{"ColCoursJourHeure", 200}, {"ColCoursDuree", 100}, {"ColCoursMatiere", 100}});
    else
      Choisir({{"ColCoursDuree", 100}, {"ColCoursJourHeure", 200}, {"ColCoursMatiere", 100}});
    ASSERT_TRUE(Imprimer({place, libre}));
    EXPECT_EQ(imprimable->ColonnesDefinies(), (std::vector<std::size_t>{NombreColonnesListeCours - 1, 9}));
    const auto fusion = Chaines(Colonne(Services.Pages.at(0), 0, 300));
    ASSERT_EQ(fusion.size(), 3u) << inverse;
    EXPECT_EQ(fusion[0], "Jour et horaires");
    EXPECT_TRUE(fusion[1].starts_with(debut)) << fusion[1];
    EXPECT_NE(fusion[1].find(" " + TraduireOuCle("WinConstA") + " "), std::string::npos) << fusion[1];
    EXPECT_EQ(fusion[2], "Non placé " + Source->TexteDuree(libre));
    // The subject column starts after their summed width.
    EXPECT_EQ(Chaines(Colonne(Services.Pages[0], 300, 100)).at(0), "Long ColCoursMatiere");
  }
  // Apart, or without the merge, each prints on its own; the day of a course not placed.
  for (const bool fusion : {true, false}) {
    Preparer(fusion);
    Choisir(fusion ? std::vector<std::pair<std::string, std::int32_t>>{{"ColCoursDuree", 100},
                                                                       {"ColCoursMatiere", 100},
                                                                       {"ColCoursJourHeure", 200}}
                   : std::vector<std::pair<std::string, std::int32_t>>{{"ColCoursDuree", 100},
                                                                       {"ColCoursJourHeure", 200}});
    EXPECT_EQ(ColonnesDateAdjacentes(Organisateur), !fusion);
    ASSERT_TRUE(Imprimer({libre}));
    EXPECT_EQ(imprimable->ColonnesDefinies().size(), fusion ? 3u : 2u);
    const std::int32_t x = fusion ? 200 : 100;
    const auto jour = Chaines(Colonne(Services.Pages.at(0), x, 200));
    ASSERT_GE(jour.size(), 2u);
    EXPECT_EQ(jour[0], "Long ColCoursJourHeure");
    EXPECT_EQ(jour[1], "Non placé");
    EXPECT_EQ(Chaines(Colonne(Services.Pages[0], 0, 100)).at(1), Source->TexteDuree(libre));
  }
}

TEST_F(ListeCoursImp, ACourseStaysOnItsPage) {
  const std::uint32_t trois = Ecole.Cours[0], un = Ecole.Cours[1];
  Ressources(trois, GenreProfesseur, Ecole.Professeurs, {Ecole.Professeurs[0], Ecole.Professeurs[1], Ecole.Professeurs[2]});
  Preparer(true);
  Choisir({{"ColCoursProf", 300}});
  TMiseEnPageListeCours page = MiseEnPageListeCours(Base, Organisateur, 4);
  ASSERT_TRUE(page.Professeurs);
  struct TCas {
    Numeros Cours;
    std::int32_t ParPage;
    std::vector<std::int32_t> Etendues;  // of each page row
  };
  const TCas cas[] = {
      // Exactly filling the rest of a page: stays on it.
      {{trois, un}, 4, {3, 0, 0, 1}},
      // Crossing the page foot: blank rows, then the next page.
      {{un, un, trois}, 4, {1, 1, 0, 0, 3, 0, 0}},
      // A course of a page or more: from a page top, running on.
      {{trois}, 2, {2, 0, 1}},
      {{un, trois}, 2, {1, 0, 2, 0, 1}},
      {{un, trois}, 3, {1, 0, 0, 3, 0, 0}},
  };
  for (const TCas& k : cas) {
    page.LignesParPage = k.ParPage;
    const auto lignes = LignesListeCours(Base, *Source, k.Cours, page);
    std::vector<std::int32_t> etendues;
    for (const auto& l : lignes) etendues.push_back(l.Etendue);
    EXPECT_EQ(etendues, k.Etendues) << k.ParPage;
  }
  page.LignesParPage = 2;
  const auto suite = LignesListeCours(Base, *Source, {trois}, page);
  EXPECT_EQ(suite[2].PremiereLigne, 2);
  // Printed on pages of two rows: the second page starts with the third teacher.
  ASSERT_TRUE(Imprimer({trois}));
  ASSERT_EQ(Services.Pages.size(), 1u);
  const auto& textes = Services.Pages[0].Textes;
  ASSERT_EQ(textes.size(), 4u);
  const std::int32_t h = textes[2].Clip.Top - textes[1].Clip.Top;
  ASSERT_GT(h, 0);
  ASSERT_NE(Services.Imprimante, nullptr);
  // The smallest page that holds two rows.
  const std::int32_t haut = textes[1].Clip.Top;
  for (std::int32_t z = haut + 2 * h; z < haut + 5 * h && imprimable->LignesParPage != 2; z += h / 4 + 1) {
    Services.Imprimante->ZoneEssai = {1000, z};
    ASSERT_TRUE(Imprimer({trois, un}));
  }
  ASSERT_EQ(imprimable->LignesParPage, 2);
  // The next course fits under the rest of the first.
  ASSERT_EQ(Services.Pages.size(), 2u);
  EXPECT_EQ(Chaines(Colonne(Services.Pages[1], 0, 300)),
            (std::vector<std::string>{"Long ColCoursProf", element3(Source->TexteProfesseurs(trois)),
                                      Source->TexteProfesseurs(un)}));
}

TEST_F(ListeCoursImp, PeriodBoxesVariableMarkAndExportPicture) {
  const std::uint32_t cal = CalendrierTrimestriel();
  ASSERT_NE(cal, 0u);
  const std::uint32_t c = Ecole.Cours[0];
  const std::uint32_t cible[] = {c};
  ASSERT_TRUE(Edt->CalendrierCours(cible, cal).empty());
  RecalculerDansDomaineDesCours(Contexte, Base->GetNumero());
  ASSERT_TRUE(PlusieursPeriodesListe(Base));
  Preparer(true);
  Choisir({{"ColCoursPeriodes", 90}, {"ColCoursFractionnable", 40}, {"ColCoursStatusExportSTSWEB", 40}});
  ASSERT_TRUE(Imprimer({c}));
  ASSERT_FALSE(Services.Pages.empty());
  const TPageLp& page = Services.Pages[0];
  // One box a trimester, in the period's colour, inside the column.
  std::vector<TColor> couleurs;
  for (const auto& [numero, p] : TPeriode::Periodes(Base))
    if (!TPeriode::EstAnneeComplete(p) && TPeriode::ExisteRelation(Base, numero, cal)) couleurs.push_back(p.Couleur);
  ASSERT_EQ(couleurs.size(), 3u);
  std::vector<TColor> boites;
  for (const auto& [r, couleur] : page.Fonds)
    if (r.Left > 0 && r.Right <= 90 && r.Largeur() < 40) boites.push_back(couleur);
  EXPECT_EQ(boites, couleurs);
  // A fixed course: "F" in white bold on red.
  TypeCours a;
  ASSERT_TRUE(TCours::Lire(Base, c, a));
  // The box of the row's height, centred on the column, wider than it here.
  const auto marque = Colonne(page, 80, 50);
  ASSERT_EQ(marque.size(), 2u);
  EXPECT_EQ(marque[1].Chaine, a.Fractionnable != 0 ? "V" : "F");
  EXPECT_EQ(marque[1].Couleur, clWhite);
  EXPECT_TRUE(marque[1].Gras);
  bool fond = false;
  for (const auto& [r, couleur] : page.Fonds)
    fond |= r.Left >= 80 && r.Right <= 140 && couleur == (a.Fractionnable != 0 ? TColor(0x404080) : TColor(0x0909BB));
  EXPECT_TRUE(fond);
  // An exportable course: its picture.
  EXPECT_EQ(Images, (std::vector<std::string>{"CoursExportSTSExportable"}));
  // In black and white: the periods' codes in bordered boxes, the mark black without fill.
  ASSERT_NE(Services.Imprimante, nullptr);
  essai::PasserEnNoirEtBlanc(*rapport, *Services.Imprimante);
  Images.clear();
  ASSERT_TRUE(Imprimer({c}));
  const TPageLp& nb = Services.Pages.at(0);
  std::vector<std::string> codes, attendus;
  for (const auto& [numero, p] : TPeriode::Periodes(Base))
    if (!TPeriode::EstAnneeComplete(p) && TPeriode::ExisteRelation(Base, numero, cal))
      attendus.push_back(TPeriode::Abreviation(Base, numero));
  for (const auto& t : Colonne(nb, 1, 88)) codes.push_back(t.Chaine);
  ASSERT_FALSE(codes.empty());
  codes.erase(codes.begin());  // the caption
  EXPECT_EQ(codes, attendus);
  const auto marqueNb = Colonne(nb, 80, 50);
  ASSERT_EQ(marqueNb.size(), 2u);
  EXPECT_EQ(marqueNb[1].Couleur, clBlack);
  for (const auto& [r, couleur] : nb.Fonds) EXPECT_TRUE(couleur == clWhite || couleur == clSilver) << couleur;
  // The reserved rows after the last course: one line of the three trimesters.
  EXPECT_EQ(LignesReserveesPeriodes(Base), 1);
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(ListeCoursImp, ChildCoursesAreItalicAndIndented) {
  const std::uint32_t pere = Ecole.Cours[0];
  const std::uint32_t fils = CreerCoursFils(*Edt, pere, PS_SemaineA, 0, 0);
  ASSERT_NE(fils, 0u);
  RecalculerDansDomaineDesCours(Contexte, Base->GetNumero());
  Preparer(true);
  Choisir({{"ColCoursMatiere", 200}, {"ColCoursProf", 200}, {"ColCoursFrequence", 100}});
  ASSERT_TRUE(Imprimer({pere, fils}));
  const TPageLp& page = Services.Pages.at(0);
  const auto matieres = Colonne(page, 0, 200), profs = Colonne(page, 200, 200), frequences = Colonne(page, 400, 100);
  ASSERT_EQ(matieres.size(), 3u);
  ASSERT_EQ(profs.size(), 3u);
  // The father upright, the child in italic; subject and teachers moved in by a tenth.
  EXPECT_FALSE(matieres[1].Italique);
  EXPECT_TRUE(matieres[2].Italique);
  EXPECT_EQ(matieres[2].Clip.Left - matieres[1].Clip.Left, 20);
  EXPECT_EQ(profs[2].Clip.Left - profs[1].Clip.Left, 20);
  EXPECT_TRUE(profs[2].Italique);
  ASSERT_EQ(frequences.size(), 3u);
  EXPECT_TRUE(frequences[2].Italique);
  EXPECT_EQ(frequences[2].Clip.Left, frequences[1].Clip.Left);  // centred, not indented
}

}  // namespace brevanor::test

namespace brevanor::test {

// The columns a base cannot fill are neither offered nor printed: the co-teaching and grade-book
// pictures need their features, the discipline the service-distribution tab, the period boxes and
// the variable mark several periods; the STSWEB status is offered only for a base built from
// STSWEB with its export on, and prints whenever chosen.
TEST_F(ListeCoursImp, ColumnsFollowTheBaseTheFeaturesAndThePreference) {
  const auto options = [this](const char* id) {
    std::uint32_t n = 0;
    EXPECT_TRUE(TrouverColonneImprimee(Colonnes.Catalogue(), modeLc, ListeImpCours, id, n)) << id;
    return Colonnes.OptionsLigne(n) & BitColonnePeutEtreAffichee;
  };
  const std::uint32_t c = Ecole.Cours[0];
  for (const bool actives : {false, true}) {
    SCOPED_TRACE(actives);
    TConditionsColonnesCours conditions;
    conditions.OngletRepartition = actives;
    if (actives) conditions.Fonctionnalite = [](std::string_view) { return true; };
    TContenuListeCoursImp contenu(Base, *Source, {}, false, conditions);
    contenu.PreparerColonnes(Colonnes.Catalogue(), modeLc, false);
    EXPECT_EQ(options("ColCoursDiscipline") != 0, actives);
    EXPECT_EQ(options("ColCoursPeriodes"), 0);  // a single period
    EXPECT_EQ(options("ColCoursFractionnable"), 0);
    EXPECT_EQ(options("ColCoursStatusExportSTSWEB"), 0);  // not built from STSWEB
    EXPECT_NE(options("ColCoursMatiere"), 0);
    PreparerRapport(
        [&](TRapport& r) -> TImprimableListeRessources& {
          return contenu.CreerImprimable(r, Organisateur, Colonnes.Catalogue(), modeLc);
        },
        "Liste des cours");
    rapport->GetOptionsListe().AvecTitre = false;
    Choisir({{"ColCoursCoEns", 100}, {"ColCoursPeriodes", 100}, {"ColCoursStatusExportMorVane", 100},
             {"ColCoursDiscipline", 100}, {"ColCoursStatusExportSTSWEB", 100}, {"ColCoursMatiere", 200}});
    ASSERT_TRUE(Imprimer({c}));
    // A refused column takes no width: the subject follows the columns that print.
    const std::int32_t x = actives ? 400 : 100;
    const auto matieres = Colonne(Services.Pages.at(0), x, 200);
    ASSERT_EQ(matieres.size(), 2u);
    EXPECT_EQ(matieres[1].Chaine, Source->TexteMatiere(c));
    EXPECT_TRUE(Colonne(Services.Pages.at(0), x + 200, 1000).empty());
  }
}

// The rows kept for the period boxes count a line of at most seven periods for each calendar,
// and only the displayed period's calendars when that period is not the whole year.
TEST_F(ListeCoursImp, ReservedRowsCountTheDisplayedPeriodsCalendars) {
  const std::uint32_t trimestres = CalendrierTrimestriel();
  const std::uint32_t semestres = essai::CreerCalendrierAvecPeriodes(Contexte, Base, "Semestres", MC_Semestriel);
  ASSERT_NE(trimestres, 0u);
  ASSERT_NE(semestres, 0u);
  TDomaineAffiche& affiche = DomaineAffiche(Contexte, Base->GetNumero());
  affiche.PeriodeCourante = TPeriode::NumeroAnneeComplete(Base);
  EXPECT_EQ(LignesReserveesPeriodes(Base), 2);
  std::int32_t vues = 0;
  for (const auto& [numero, p] : TPeriode::Periodes(Base)) {
    if (TPeriode::EstAnneeComplete(p)) continue;
    affiche.PeriodeCourante = numero;
    EXPECT_EQ(LignesReserveesPeriodes(Base), 1) << TPeriode::GetNom(Base, numero);
    ++vues;
  }
  EXPECT_EQ(vues, 5);
  affiche.PeriodeCourante = TPeriode::NumeroAnneeComplete(Base);
}

}  // namespace brevanor::test

namespace brevanor::test {

// The print orders the courses on its own two sort columns, whatever the screen's: by subject
// name, then by duration; the user's current course stays current.
TEST_F(ListeCoursImp, ThePrintFollowsItsOwnSortColumns) {
  ASSERT_EQ(Ecole.Cours.size(), 3u);
  ExtraireTousLesCours(Base, true, false);  // the course list shows every course
  ASSERT_TRUE(TCours::Table(Base)->AllerA(Ecole.Cours[1]));
  TContenuListeCoursImp contenu(Base, *Source, {}, false);
  contenu.ServicesTri = &Colonnes;
  PreparerRapport(
      [&](TRapport& r) -> TImprimableListeRessources& {
        return contenu.CreerImprimable(r, Organisateur, Colonnes.Catalogue(), modeLc);
      },
      "Liste des cours");
  Choisir({{"ColCoursMatiere", 200}});
  const auto ordre = [&contenu] {
    Numeros r;
    for (const TLigneListeRessource& l : contenu.LignesListe(ChoixImpTout))
      if (l.Etendue > 0) r.push_back(l.Ressource);
    return r;
  };
  const Numeros liste = CoursAImprimerListe(Base, ChoixImpTout, {}, false);
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(ordre(), liste);  // no sort column: the list's order
  const auto attendu = [&](auto cle) {
    Numeros r = liste;
    std::stable_sort(r.begin(), r.end(), [&](std::uint32_t a, std::uint32_t b) { return cle(a) < cle(b); });
    return r;
  };
  const auto matiere = [this](std::uint32_t n) { return Source->TexteMatiere(n); };
  const auto duree = [this](std::uint32_t n) {
    TypeCours a;
    EXPECT_TRUE(TCours::Lire(Base, n, a));
    return a.Duree;
  };
  Colonnes.SetColonneTriImpression(ListeImpCours, 1, ColCoursMatiere);
  EXPECT_EQ(ordre(), attendu(matiere));
  EXPECT_NE(attendu(matiere), liste);  // the sort changes something here
  Colonnes.SetColonneTriImpression(ListeImpCours, 1, ColCoursDuree);
  EXPECT_EQ(ordre(), attendu(duree));
  EXPECT_EQ(TCours::Courant(Base), Ecole.Cours[1]);
}

}  // namespace brevanor::test
