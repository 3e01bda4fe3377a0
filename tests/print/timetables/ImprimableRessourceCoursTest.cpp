/*
 * Checks how lists of courses become printed pages, in two stages. Prepared lines come from a
 * source and are turned into a table of lines with page breaks, legend rows and padding; Paginer
 * runs the whole chain and the tests then read the texts, fills and pictures recorded on the
 * pages. The first tests feed lines made by hand, and the last ones read them from a school base
 * through TSourceCoursRessourceBase. Whether the source has periods decides the legend, the
 * periods column and the number of header rows, so it must be set before a run is prepared.
 */
#include "print/timetables/ImprimableRessourceCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Periodes.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/timetables/OutilsListeCours.h"
#include "print/timetables/SourceCoursRessourceBase.h"
#include "ui/displays/models/EcoleCoursDeRessource.h"

namespace brevanor {

namespace {

// Lines given by the test: two periods of calendar 1 (autumn, spring), the whole year shown.
class TSourceEssai : public ISourceCoursRessourceImp {
 public:
  // The resource's number is the index, so the tests put an empty entry at 0. A number past the
  // end throws from at().
  std::vector<std::vector<TLignePrepareeCoursImp>> Ressources;
  // Switches the periods off in the three methods that depend on it, so that their answers agree
  // with one another.
  bool Periodes = true;
  std::vector<TLignePrepareeCoursImp> LignesRessource(std::uint32_t r) override { return Ressources.at(r); }
  std::vector<TPeriodeCoursImp> PeriodesCalendrier(std::uint32_t calendrier) override {
    if (calendrier != 1 || !Periodes) return {};
    // The two ranges share no week: a line over weeks 1 to 20 meets the first alone, and one over
    // the whole year meets both. The order here is also the order of the colours and codes on a
    // line.
    return {{"Automne", "AU", 0x0000FF, TypeDomaineHebdomadaire::Intervalle(1, 20)},
            {"Printemps", "PR", 0x00FF00, TypeDomaineHebdomadaire::Intervalle(21, 52)}};
  }
  std::vector<std::uint32_t> CalendriersAvecPeriodes() override {
    return Periodes ? std::vector<std::uint32_t>{1} : std::vector<std::uint32_t>{};
  }
  bool PlusieursPeriodes() override { return Periodes; }
  bool SemainesAnneeEntiere() override { return true; }
};

// By default a line falls in the autumn of calendar 1. The duration is set whatever the level,
// headers included, so the tests that count "1h00" have to allow for the two header lines.
TLignePrepareeCoursImp Ligne(std::int32_t niveau, std::uint32_t ressource, std::string matiere = "MATHS",
                             TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 20)) {
  TLignePrepareeCoursImp l;
  l.Niveau = niveau;
  l.Ressource = ressource;
  l.TexteRessource = "PROF " + std::to_string(ressource);
  l.Matiere = std::move(matiere);
  l.Duree = "1h00";
  l.Calendrier = 1;
  l.Semaines = semaines;
  return l;
}

// A resource header, a subject header and n course lines.
std::vector<TLignePrepareeCoursImp> Bloc(std::uint32_t ressource, std::int32_t cours) {
  // The table gets n + 2 lines from this block, all with the same subject and resource text.
  std::vector<TLignePrepareeCoursImp> v{Ligne(NiveauLigneRessource, ressource),
                                        Ligne(NiveauLigneMatiere, ressource)};
  for (std::int32_t i = 0; i < cours; ++i) v.push_back(Ligne(NiveauLigneCours, ressource));
  return v;
}

// The kinds of the table: R resource, S subject, c course, _ empty, digits legend rows.
std::string Forme(const TTableLignesCoursImp& t) {
  std::string s;
  for (const TLigneCoursImp& l : t.Lignes) {
    // The empty kind is tested first so that its value cannot be taken for a legend row.
    if (l.Genre == GenreLigneCoursVide) s += '_';
    else if (l.Genre > 0) s += static_cast<char>('0' + l.Genre);
    else s += "?RSc"[std::clamp(l.Niveau - 1, 0, 3)];
  }
  return s;
}

class ImprimableRessourceCoursTest : public ::testing::Test {
 protected:
  // The order matters: the target is built on the report, then handed back to it as a plain
  // pointer, and the printable comes last. The fixture owns the target, while the printable is
  // reached through a plain pointer.
  ImprimableRessourceCoursTest() {
    rapport = CreerPossede<TRapportOldListeZOK>(contexte, TTextesEnTeteRapport{}, services);
    essai::CorpsPageEntiere(rapport->Options());
    cible = CreerPossede<essai::TCibleListeEssai>(rapport.get());
    cible->ZoneEssai = {3000, 1000};
    rapport->SetCible(cible.get(), 3);
    imprimable = Creer<TImprimableCoursProfesseurs>(*rapport);
  }
  // The table built by hand with that many lines a page.
  TTableLignesCoursImp& Table(std::int32_t lignesParPage, bool unePage) {
    // Preparing the run creates the table, so its page length can be set only afterwards. It must
    // be set before lines are added, since breaks and legends are placed as they arrive. The
    // periods of the source must be chosen before this call.
    imprimable->PreparerExecution(source, unePage);
    imprimable->TableLignes()->LignesParPage = lignesParPage;
    return *imprimable->TableLignes();
  }
  // The texts keep the order in which they were drawn, which one of the tests relies on. Pages
  // count from 1.
  std::vector<std::string> Textes(std::int32_t page) const {
    std::vector<std::string> t;
    for (const auto& o : rapport->GetPage(page)->Operations())
      if (o.Genre == TOperationImp::Texte) t.push_back(o.Chaine);
    return t;
  }

  TContexteImpression contexte;
  essai::TServicesListeSansFenetre services;
  TPossede<TRapportOldListeZOK> rapport;
  TPossede<essai::TCibleListeEssai> cible;
  TImprimableCoursProfesseurs* imprimable = nullptr;
  TSourceEssai source;
};

}  // namespace

TEST_F(ImprimableRessourceCoursTest, EveryFullPageEndsWithTheLegendAndOnePageModeAddsNoEmptyPage) {
  // The periods are on unless a case says otherwise, and the last two cases turn them off.
  struct Cas {
    const char* nom;
    std::int32_t cours;
    bool unePage;
    // With 5 courses the block has 7 lines: 4 go on the first page, then the separation and the
    // legend, and 3 start the next page, which is left partial in continuous mode. With 1 course
    // in one page mode, 3 lines, a separation and the legend make 5, and an empty line completes
    // the 6.
    const char* forme;
    bool periodes = true;
  } const cas[] = {
      // 6 lines a page, one legend row: 4 lines, the separation, the legend.
      {"continuous", 5, false, "RScc_1ccc"},
      {"one page, partial", 2, true, "RScc_1"},
      {"one page, partial and padded", 1, true, "RSc_1_"},
      // The lines end exactly where the legend begins: the legend closes the page, no page added.
      {"one page, ending a page", 6, true, "RScc_1cccc_1"},
      {"one page without legend, ending a page", 4, true, "RScccc", false},
      {"one page without legend, padded", 1, true, "RSc___", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Set before Table, which prepares the run from this source.
    source.Periodes = c.periodes;
    TTableLignesCoursImp& t = Table(6, c.unePage);
    imprimable->AjouterLignesRessource(Bloc(1, c.cours));
    EXPECT_EQ(Forme(t), c.forme);
    // In one page mode the padding makes the total a multiple of 6: 6 or 12 here. The continuous
    // case was given 9 lines so that it is not one by chance.
    EXPECT_EQ(t.Nombre() % 6 == 0, c.unePage);
    // The page tops and the resource's last line.
    for (const TLigneCoursImp& l : t.Lignes) {
      // Legend and empty lines carry no page top to check.
      if (l.Genre != GenreLigneCoursImprimee) continue;
      EXPECT_EQ(l.HautDePage, (l.Numero - 1) % 6 == 0) << l.Numero;
    }
    // Searching backwards passes over the legend and the padding that may follow the resource. The
    // result can be read without a test because every case has at least its two header lines.
    const auto dernier = std::find_if(t.Lignes.rbegin(), t.Lignes.rend(),
                                      [](const TLigneCoursImp& l) { return l.Genre == GenreLigneCoursImprimee; });
    EXPECT_TRUE(dernier->Dernier);
    // The table is freed before the next case prepares a new one.
    imprimable->LibererTableLignesCours();
  }
}

TEST_F(ImprimableRessourceCoursTest, LinesTakeTheirLevelsColoursPeriodsAndCutTexts) {
  // Four lines on a page of 40: no break and no legend get in the way, so the indexes below match
  // the prepared lines.
  TTableLignesCoursImp& t = Table(40, false);
  std::vector<TLignePrepareeCoursImp> v = Bloc(1, 1);
  // The whole year meets both periods, unlike the line made by Bloc, so this one should also take
  // the spring's colour.
  TLignePrepareeCoursImp fils = Ligne(NiveauLigneCours, 1, std::string(60, 'x'), TypeDomaineHebdomadaire::AnneeEntiere());
  fils.SousCours = true;
  // 49 letters then "é" (two bytes) then more: the cut keeps 50 characters.
  fils.Matiere = std::string(49, 'a') + "\xC3\xA9" + "bcd";
  // Made of letters of two bytes each, to tell a cut in characters from a cut in bytes. In the
  // subject set just before, the accent has a literal of its own because a hexadecimal escape
  // takes in all the hexadecimal digits that follow, and "bcd" would be read as part of it.
  fils.Modalite = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
  v.push_back(fils);
  imprimable->AjouterLignesRessource(v);
  ASSERT_EQ(t.Nombre(), 4);
  const TLigneCoursImp& r = t.Lignes[0];
  EXPECT_EQ(r.Fond, imprimable->Jeu.Moyen2);
  EXPECT_EQ(r.Style, StyleGras);
  const TLigneCoursImp& s = t.Lignes[1];
  EXPECT_EQ(s.Fond, imprimable->Jeu.Claire);
  // On a subject header the resource's text is grey and the subject stays black; on the course
  // line below, the ordinary text is grey too.
  EXPECT_EQ(s.CouleurTexteRessource, 0x808080u);
  EXPECT_EQ(s.CouleurTexte, clBlack);
  const TLigneCoursImp& c = t.Lignes[2];
  EXPECT_EQ(c.Style, 0);
  EXPECT_EQ(c.CouleurTexte, 0x808080u);
  // Weeks 1 to 20 meet the autumn only.
  EXPECT_EQ(c.Couleurs[0], 1u);
  EXPECT_EQ(c.Couleurs[1], 0x0000FFu);
  EXPECT_EQ(c.Codes[1], "AU");
  // A period sharing no week with the line keeps its place, white and with an empty code, so the
  // following periods would not shift.
  EXPECT_EQ(c.Couleurs[2], 0xFFFFFFu);
  EXPECT_EQ(c.Codes[2], "");
  const TLigneCoursImp& f = t.Lignes[3];
  EXPECT_EQ(f.Style, StyleItalique);
  EXPECT_EQ(f.Couleurs[2], 0x00FF00u);
  EXPECT_EQ(f.Matiere, std::string(49, 'a') + "\xC3\xA9");
  EXPECT_EQ(platform::NombreCaracteres(f.Modalite), 10u);
  // Ten characters of two bytes: the cut falls between two letters and does not split one.
  EXPECT_EQ(f.Modalite.size(), 20u);
  EXPECT_TRUE(f.Dernier);
}

TEST_F(ImprimableRessourceCoursTest, APrintedPageShowsHeadersRowsAndLegend) {
  // Resource 2 has no line; asked for along with resource 1, it must add neither a page nor an
  // error.
  source.Ressources = {{}, Bloc(1, 3), {}};
  imprimable->Paginer(*rapport, source, {1, 2}, false);
  EXPECT_EQ(imprimable->TableLignes(), nullptr);  // freed with the run
  ASSERT_EQ(rapport->NombrePages(), 1);
  const std::vector<std::string> t = Textes(1);
  const auto a = [&](const std::string& s) { return std::count(t.begin(), t.end(), s); };
  // Two header rows: the split titles and their halves.
  EXPECT_EQ(a(essai::Traduit("FicAffCoursDeRessourceOccupation")), 1);
  EXPECT_EQ(a(essai::Traduit("FicAffCoursDeRessourceDureePond")), 1);
  // The two split titles each have a weekly and a yearly half, so each of these words appears
  // twice.
  EXPECT_EQ(a(essai::Traduit("FicAffCoursDeRessourceHebdo")), 2);
  EXPECT_EQ(a(essai::Traduit("FicAffCoursDeRessourceAnnuel")), 2);
  EXPECT_EQ(a(essai::Traduit("FicAffCoursDeRessourcePond")), 1);
  // The resource text on the header lines; no course line starts the page.
  EXPECT_EQ(a("PROF 1"), 2);
  // Two header lines and three course lines, all with the same duration.
  EXPECT_EQ(a("1h00"), 5);
  // The legend is only on full pages.
  EXPECT_EQ(a("Automne"), 0);
  // Weeks 1 to 20: the autumn's square (red) in the periods column of each course line.
  std::int32_t rouges = 0;
  for (const auto& o : rapport->GetPage(1)->Operations())
    if (o.Genre == TOperationImp::Remplir && o.Couleur == 0x0000FF) ++rouges;
  // The two header lines cover the same weeks but draw no square, hence 3 and not 5.
  EXPECT_EQ(rouges, 3);
}

TEST_F(ImprimableRessourceCoursTest, PagesBreakWithTheLegendAndTheResourceRepeated) {
  // With the two headers this makes 62 lines, enough to fill the first two pages, as the legend is
  // expected on both.
  source.Ressources = {{}, Bloc(1, 60)};
  imprimable->Paginer(*rapport, source, {1}, false);
  ASSERT_GE(rapport->NombrePages(), 2);
  for (std::int32_t page = 1; page <= 2; ++page) {
    const std::vector<std::string> t = Textes(page);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Automne"), 1) << page;
    EXPECT_EQ(std::count(t.begin(), t.end(), "Printemps"), 1) << page;
    // The headers' lines, then only a course line at the top of a page.
    EXPECT_EQ(std::count(t.begin(), t.end(), "PROF 1"), page == 1 ? 2 : 1) << page;
  }
}

TEST_F(ImprimableRessourceCoursTest, ASinglePeriodGivesOneHeaderRowNoPeriodColumnNoLegend) {
  // Chosen before Paginer, which asks the source whether there are several periods when it lays
  // out the columns.
  source.Periodes = false;
  source.Ressources = {{}, Bloc(1, 60)};
  imprimable->Paginer(*rapport, source, {1}, false);
  ASSERT_GE(rapport->NombrePages(), 2);
  const std::vector<std::string> t = Textes(1);
  const auto a = [&](const std::string& s) { return std::count(t.begin(), t.end(), s); };
  // Without halves below them, the titles come from other translation keys than in the two-row
  // header.
  EXPECT_EQ(a(essai::Traduit("FicAffCoursDeRessourceOcc")), 1);
  EXPECT_EQ(a(essai::Traduit("FicAffCoursDeRessourceDPond")), 1);
  EXPECT_EQ(a(essai::Traduit("FicAffCoursDeRessourceHebdo")), 0);
  EXPECT_EQ(a(essai::Traduit("FicAffCoursDeRessourceAnnuel")), 0);
  EXPECT_EQ(a(essai::Traduit("FicAffCoursDeRessourceDomaine")), 0);
  EXPECT_EQ(rapport->GetOptionsOldListe().NombreLignesEnTete, 1);
}

TEST_F(ImprimableRessourceCoursTest, WithTheHeaderEveryPageNamesItsResource) {
  essai::TNomsProfesseursEssai noms;
  noms.Professeurs = {{1, "ARAGON Louis"}, {2, "BRASSENS Georges"}};
  // A plain pointer is kept, so the names must outlive the run.
  imprimable->Noms = &noms;
  imprimable->AvecEntete = true;
  source.Ressources = {{}, Bloc(1, 3), Bloc(2, 2)};
  // The last argument asks for one resource a page: the two blocks, 5 and 4 lines, would otherwise
  // share one.
  imprimable->Paginer(*rapport, source, {1, 2}, true);
  ASSERT_EQ(rapport->NombrePages(), 2);
  for (std::int32_t page = 1; page <= 2; ++page) {
    const std::vector<std::string> t = Textes(page);
    const std::string nom = page == 1 ? "ARAGON Louis" : "BRASSENS Georges";
    EXPECT_EQ(std::count(t.begin(), t.end(), nom), 1) << page;
    // The name in the header replaces the resource's text on the lines, so that text must be gone
    // from the page.
    EXPECT_EQ(std::count(t.begin(), t.end(), "PROF " + std::to_string(page)), 0) << page;
  }
  // Two rows more than the two title rows used with periods.
  EXPECT_EQ(rapport->GetOptionsOldListe().NombreLignesEnTete, 4);
}

class TImageEssai : public IImageImp {
 public:
  bool Vide() const override { return false; }
  // Gives a plain square of 2 by 2 pixels. The list must hold width times height values, here 4.
  void Rendre(TColor, std::int32_t& l, std::int32_t& h, TypeTableauPixels& pixels) const override {
    l = h = 2;
    pixels.assign(4, 0x00FF00);
  }
};

TEST_F(ImprimableRessourceCoursTest, CoTeachingShowsItsPictureExceptOnGroupLists) {
  TImageEssai image;
  std::vector<TLignePrepareeCoursImp> v = Bloc(1, 2);
  // Marks the last course line and no other, so one picture is expected for the whole page.
  v.back().CoEnseignement = true;
  source.Ressources = {{}, v};
  for (const bool groupes : {false, true}) {
    SCOPED_TRACE(groupes ? "groups" : "teachers");
    // A report and its target are made anew on each pass, in the order used by the fixture's
    // constructor, so that the pages of one kind of list are not mixed with the other's. The
    // printable is a local one for the same reason.
    rapport = CreerPossede<TRapportOldListeZOK>(contexte, TTextesEnTeteRapport{}, services);
    essai::CorpsPageEntiere(rapport->Options());
    cible = CreerPossede<essai::TCibleListeEssai>(rapport.get());
    cible->ZoneEssai = {3000, 1000};
    rapport->SetCible(cible.get(), 3);
    // The two kinds are sibling classes whose pointers do not convert to each other; the cast
    // gives the conditional its common base type.
    TImprimableRessourceCours* i = groupes ? static_cast<TImprimableRessourceCours*>(Creer<TImprimableCoursGroupes>(*rapport))
                                           : Creer<TImprimableCoursProfesseurs>(*rapport);
    i->ImageCoEnseignement = &image;
    i->Paginer(*rapport, source, {1}, false);
    std::vector<TRect> images;
    for (const auto& o : rapport->GetPage(1)->Operations())
      if (o.Genre == TOperationImp::Pixels) images.push_back(o.Rect);
    ASSERT_EQ(images.size(), groupes ? 0u : 1u);
    // The picture is square at the source and must stay so once scaled to the line.
    if (!groupes) EXPECT_EQ(images[0].Largeur(), images[0].Hauteur());
  }
}

TEST_F(ImprimableRessourceCoursTest, InBlackAndWhiteThePeriodsPrintTheirCodes) {
  // Done before the run, because the choice between squares and codes is made while drawing.
  essai::PasserEnNoirEtBlanc(*rapport, *cible);
  source.Ressources = {{}, Bloc(1, 60)};
  imprimable->Paginer(*rapport, source, {1}, false);
  ASSERT_GE(rapport->NombrePages(), 2);
  const std::vector<std::string> t = Textes(1);
  // A code on each course line of the page, and the legend's two.
  const auto cours = std::count(t.begin(), t.end(), "1h00") - 2;
  // The courses are in weeks 1 to 20, so each line prints the autumn's code, and the legend adds
  // one. The spring's code comes from the legend alone.
  EXPECT_EQ(std::count(t.begin(), t.end(), "AU"), cours + 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "PR"), 1);
  for (const auto& o : rapport->GetPage(1)->Operations())
    EXPECT_FALSE(o.Genre == TOperationImp::Remplir && o.Couleur == 0x0000FF);
}

TEST_F(ImprimableRessourceCoursTest, NoLineIsTheNoDataError) {
  source.Ressources = {{}, {}};
  EXPECT_THROW(imprimable->Paginer(*rapport, source, {1}, false), EExceptionImpressionAucuneDonnee);
  // The table is freed on the way out of the failed run too, not just after a successful one.
  EXPECT_EQ(imprimable->TableLignes(), nullptr);
}

// ---- On a school built by the product's orders

class ImprimableRessourceCoursEcole : public ImprimableRessourceCoursTest, public essai::EcoleCoursDeRessource {
 protected:
  void SetUp() override { Construire(); }
  void TearDown() override { Liberer(); }
};

TEST_F(ImprimableRessourceCoursEcole, ATeachersCoursesPrintInTheDisplaysOrder) {
  const std::uint32_t c1 = Cours({0}, {{GenreClasse, ecole.Classes[0]}}, 2, 1);
  (void)Cours({0}, {{GenreClasse, ecole.Classes[1]}}, 1, 0);
  std::uint32_t periode = 0;
  // The period is attached to the calendar of the first course, so that the printed lines have one
  // to meet.
  ASSERT_TRUE(CreerPeriode(base, "Trimestre 1", TypeDomaineHebdomadaire::Intervalle(1, 20), nullptr, 0, &periode,
                           TCours::GetCalendrier(base, c1)));
  TSourceCoursRessourceBase sourceBase(base, GenreImpProfesseur);
  const std::vector<TLignePrepareeCoursImp> lignes = sourceBase.LignesRessource(ecole.Professeurs[0]);
  // A resource header, a subject header and the two courses are the least to expect; a second
  // subject would add a header.
  ASSERT_GE(lignes.size(), 4u);
  EXPECT_EQ(lignes.front().Niveau, NiveauLigneRessource);
  TNomsRessourcesBase noms(base);
  // As with the names given by hand, the object must live until Paginer returns.
  imprimable->Noms = &noms;
  imprimable->Paginer(*rapport, sourceBase, {ecole.Professeurs[0]}, false);
  ASSERT_EQ(rapport->NombrePages(), 1);
  // The subjects and the durations appear in the order of the prepared lines.
  const std::vector<std::string> t = Textes(1);
  std::size_t position = 0;
  // Each subject is looked for from the place of the one before, so a subject printed too early is
  // not found and the test stops.
  for (const TLignePrepareeCoursImp& l : lignes) {
    // Headers of a resource carry no subject to look for.
    if (l.Niveau < NiveauLigneMatiere) continue;
    const auto it = std::find(t.begin() + static_cast<std::ptrdiff_t>(position), t.end(), l.Matiere);
    ASSERT_NE(it, t.end()) << l.Matiere;
    // The position stays on the text found instead of moving past it, so a subject repeated on
    // following lines may match the same text: the order is checked, not the number of times. The
    // duration is looked for from there without moving the position.
    position = static_cast<std::size_t>(it - t.begin());
    if (!l.Duree.empty()) EXPECT_NE(std::find(it, t.end(), l.Duree), t.end()) << l.Duree;
  }
  // This title goes with the periods column, and is absent when the source has no periods.
  EXPECT_NE(std::find(t.begin(), t.end(), essai::Traduit("FicAffCoursDeRessourceDomaine")), t.end());
}

TEST_F(ImprimableRessourceCoursEcole, ATeacherWithoutCoursesPrintsNothing) {
  TSourceCoursRessourceBase sourceBase(base, GenreImpProfesseur);
  EXPECT_TRUE(sourceBase.LignesRessource(ecole.Professeurs[3]).empty());
  EXPECT_THROW(imprimable->Paginer(*rapport, sourceBase, {ecole.Professeurs[3]}, false),
               EExceptionImpressionAucuneDonnee);
}

TEST_F(ImprimableRessourceCoursEcole, ClassesListedTogetherShareOneSelectionAndTheHeadingsCountTheChosenParts) {
  const std::uint32_t c0 = ecole.Classes[0], c1 = ecole.Classes[1];
  (void)Cours({0}, {{GenreClasse, c0}}, 1, 0);
  (void)Cours({1}, {{GenreClasse, c1}}, 2, 1);
  // Hides the fixture's source of the same name: the lines come from the base, with classes as the
  // resources.
  TSourceCoursRessourceBase source(base, GenreImpClasse);
  // Keeps the number and the text of the lines flagged SansRessource, which are the headings of
  // the classes.
  const auto entetes = [](const std::vector<TLignePrepareeCoursImp>& lignes) {
    std::vector<std::pair<std::uint32_t, std::string>> r;
    for (const TLignePrepareeCoursImp& l : lignes)
      if (l.SansRessource) r.emplace_back(l.Ressource, l.TexteRessource);
    return r;
  };
  const auto avecSesParties = [this](std::uint32_t c) {
    return Formater(essai::Traduit("WinAffCoursDeRessourceFormatClasseEtSesParties"), {TAccesClasses::GetNom(base, c)});
  };
  // Two classes as one selection: each heading once, named with all its parts, every line given
  // to the class of its heading; the same lines as the classes one after the other.
  const std::vector<TLignePrepareeCoursImp> ensemble =
      source.LignesElements({{c0, GenreImpClasse}, {c1, GenreImpClasse}}, false);
  const std::vector<std::pair<std::uint32_t, std::string>> h = entetes(ensemble);
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0], std::make_pair(c0, avecSesParties(c0)));
  EXPECT_EQ(h[1], std::make_pair(c1, avecSesParties(c1)));
  // Listing the classes together neither loses nor repeats a line.
  EXPECT_EQ(ensemble.size(), source.LignesRessource(c0).size() + source.LignesRessource(c1).size());
  bool secondeVue = false;
  for (const TLignePrepareeCoursImp& l : ensemble) {
    // Turns true at the second class's heading and stays so. It is updated before the comparison,
    // so the heading itself already counts for the second class: the lines must form two runs, c0
    // then c1, with no return to c0.
    secondeVue = secondeVue || (l.SansRessource && l.Ressource == c1);
    EXPECT_EQ(l.Ressource, secondeVue ? c1 : c0) << l.TexteRessource;
  }
  // A part chosen in the selection: its class's heading counts it; chosen by the extraction or
  // all the data, the class is named with all its parts.
  std::uint32_t partie = 0;
  for (const std::uint32_t p : ecole.Parties)
    if (partie == 0 && TAccesPartiesDeClasse::GetClasse(base, p) == c0) partie = p;
  ASSERT_NE(partie, 0u);
  // The same part is asked for twice with just the flag changed: true names the chosen part in the
  // heading, false names the class with all its parts.
  const auto choisie = entetes(source.LignesElements({{partie, GenreImpPartie}}, true));
  ASSERT_EQ(choisie.size(), 1u);
  EXPECT_EQ(choisie[0].second, Formater(essai::Traduit("WinAffCoursDeRessourceFormatClasseEtUnePartie"),
                                        {TAccesClasses::GetNom(base, c0), TAccesPartiesDeClasse::GetNomFormate(base, partie, 0)}));
  const auto toute = entetes(source.LignesElements({{partie, GenreImpPartie}}, false));
  ASSERT_EQ(toute.size(), 1u);
  EXPECT_EQ(toute[0].second, avecSesParties(c0));
  // A teacher is not an element that a source of classes can list, and gives an empty result
  // instead of an error.
  EXPECT_TRUE(source.LignesElements({{ecole.Professeurs[0], GenreImpProfesseur}}, true).empty());
}

}  // namespace brevanor
