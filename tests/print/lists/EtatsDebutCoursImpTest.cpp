// The course-start states print: the days of a range it prints, the rows of a day (titles,
// headers, the lines of the display, the continued titles and the page kept for a course line),
// one page a time step, the column units, the range of time steps and the options of the bag,
// and the pages printed on a school built by the product's orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "print/lists/EtatsDebutCoursImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// Day numbers: 0 is a Saturday.
constexpr double samediEdc = 46004, lundiEdc = 46006, mardiEdc = 46007, mercrediEdc = 46008;

// A display whose days and lines are given.
class TAffichageEdc : public IAffichageEtatDebutCoursImp {
 public:
  bool JourImprime(double date) override {
    const auto j = static_cast<std::int64_t>(date) % 7;
    return j >= 2 && j <= 6 && Feries.count(date) == 0;
  }
  std::string TitreJour(double date) override { return "Jour " + std::to_string(static_cast<std::int64_t>(date)); }
  std::vector<TLigneJourEdc> Lignes(double date, std::uint8_t, std::uint32_t, std::uint32_t, bool) override {
    Dates.push_back(date);
    auto it = ParDate.find(date);
    return it != ParDate.end() ? it->second : Defaut;
  }
  bool AvecSites() override { return Sites; }
  std::map<double, std::vector<TLigneJourEdc>> ParDate;
  std::vector<TLigneJourEdc> Defaut;
  std::map<double, int> Feries;
  std::vector<double> Dates;
  bool Sites = false;
};

TLigneJourEdc pasEdc(const std::string& heure) { return {LignePasEdc, {heure, "", "", " 3 cours\t"}}; }
TLigneJourEdc coursEdc(const std::string& prof) { return {LigneCoursEdc, {"08:00", "", "S1", prof}}; }

std::vector<std::int32_t> sortesEdc(const std::vector<TLigneListeRessource>& lignes) {
  std::vector<std::int32_t> r;
  for (const auto& l : lignes) r.push_back(l.Sorte);
  return r;
}

class EtatsDebutCoursImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    TSourcesClassesLp sources;
    OuvrirEcoleClasses("etatsdebut", essai::DescriptionEcoleSimple(4, 3, 3, 2, 1), sources);
    Demande.Options.TitreRubrique = "Signature";
  }
  TAffichageEdc Faux;
  TDemandeEtatsDebutCours Demande;
};

}  // namespace

TEST_F(EtatsDebutCoursImp, WorkingDaysOnlyAndADayWithoutCourse) {
  Faux.Defaut = {pasEdc("08:00"), coursEdc("Dupont")};
  Faux.Feries[mercrediEdc] = 1;
  Demande.Debut = samediEdc;
  Demande.Fin = lundiEdc;
  auto r = LignesEtatsDebutCours(Faux, Demande, 20);
  EXPECT_EQ(Faux.Dates, (std::vector<double>{lundiEdc}));
  const std::vector<std::int32_t> sortes = sortesEdc(r);
  ASSERT_EQ(sortes.size(), 20u);
  EXPECT_EQ(std::vector<std::int32_t>(sortes.begin(), sortes.begin() + 6),
            (std::vector<std::int32_t>{SorteTitreJourEdc, SorteBlancheEdc, SorteEnTeteEdc, SortePasEdc,
                                       SorteCoursEdcImp, SorteBlancheEdc}));
  EXPECT_EQ(r[0].Textes[0], "Jour 46006");
  EXPECT_EQ(r[2].Textes, (std::vector<std::string>{essai::Traduit("FicImpEtatDebutCoursHeure"),
                                                   essai::Traduit("FicImpEtatDebutCoursSite"),
                                                   essai::Traduit("FicImpEtatDebutCoursSalle"),
                                                   essai::Traduit("FicImpEtatDebutCoursProfesseur"), "Signature"}));
  EXPECT_EQ(r[4].Textes[3], "Dupont");
  // A public holiday is skipped; a day without line has its title and the no-course row.
  Faux.Dates.clear();
  Faux.ParDate[mardiEdc] = {};
  Demande.Debut = lundiEdc;
  Demande.Fin = mercrediEdc;
  Demande.Sorte = SorteClassesEdc;
  r = LignesEtatsDebutCours(Faux, Demande, 10);
  EXPECT_EQ(Faux.Dates, (std::vector<double>{lundiEdc, mardiEdc}));
  ASSERT_EQ(r.size(), 20u);
  EXPECT_EQ(r[2].Textes[3], essai::Traduit("FicImpEtatDebutCoursClassesParties"));
  EXPECT_EQ(r[10].Textes[0], "Jour 46007");
  EXPECT_EQ(r[12].Sorte, SorteAucunCoursEdc);
  EXPECT_EQ(r[12].Textes[0], essai::Traduit("FicImpEtatDebutCoursAucunCoursPlace"));
  // A page too short for a title, its header and a course: the no-room message.
  EXPECT_THROW(LignesEtatsDebutCours(Faux, Demande, 4), EExceptionImpressionAnnoncee);
}

TEST_F(EtatsDebutCoursImp, ACourseLineNeverStartsOnTheLastRow) {
  Faux.Defaut = {coursEdc("A"), coursEdc("B"), coursEdc("C"), coursEdc("D")};
  Demande.Debut = Demande.Fin = lundiEdc;
  const auto r = LignesEtatsDebutCours(Faux, Demande, 10);
  const std::vector<std::int32_t> attendu{2, 6, 0, 1, 6, 1, 6, 1, 6, 6,  //
                                          2, 6, 0, 1, 6, 6, 6, 6, 6, 6};
  ASSERT_EQ(sortesEdc(r), attendu);
  const std::string suite = essai::Traduit("FicImpEtatDebutCoursSuite");
  EXPECT_EQ(r[10].Textes[0], "Jour 46006 " + suite + " ");
  EXPECT_EQ(r[13].Textes[3], "D");
  EXPECT_EQ(r[0].Textes[0].find(suite), std::string::npos);
}

TEST_F(EtatsDebutCoursImp, OnePageATimeStepPutsTheHourInTheTitle) {
  Faux.Defaut = {pasEdc(" 08:00 "), coursEdc("A"), pasEdc("09:00"), coursEdc("B")};
  Demande.Debut = Demande.Fin = lundiEdc;
  Demande.Options.UnPasHoraireParPage = true;
  const auto r = LignesEtatsDebutCours(Faux, Demande, 8);
  ASSERT_EQ(sortesEdc(r), (std::vector<std::int32_t>{2, 6, 0, 1, 6, 6, 6, 6, 2, 6, 0, 1, 6, 6, 6, 6}));
  const std::string a = " " + essai::Traduit("WinConstA") + " ";
  EXPECT_EQ(r[0].Textes[0], "Jour 46006" + a + "08:00 - 3 cours");
  EXPECT_EQ(r[8].Textes[0], "Jour 46006" + a + "09:00 - 3 cours");
  // The hour column takes no width; without signature column and sites the units are 600.
  const auto colonnes = ColonnesEtatsDebutCours(Demande.Options, false);
  EXPECT_EQ(colonnes.front().Texte, 0);
  EXPECT_EQ(colonnes.front().Unites, 0);
  TOptionsEtatsDebutCours o;
  o.ColonneEmargement = false;
  std::int32_t t = 0;
  for (const auto& c : ColonnesEtatsDebutCours(o, false)) t += c.Unites;
  EXPECT_EQ(t, 600);
  // By teacher with sites: teacher, room, site, then the signature.
  o.TriParSalle = false;
  o.ColonneEmargement = true;
  std::vector<std::int32_t> ordre;
  for (const auto& c : ColonnesEtatsDebutCours(o, true)) ordre.push_back(c.Texte);
  EXPECT_EQ(ordre, (std::vector<std::int32_t>{0, 3, 2, 1, 4}));
}

TEST_F(EtatsDebutCoursImp, RangeOfTimeStepsInThePrintContext) {
  TContexteImpression contexte;
  TPlagePasEdc& p = contexte.PlageEtatDebutCours;
  p.Borner(9);
  EXPECT_EQ(p.Premier, 0);
  EXPECT_EQ(p.Dernier, 9);
  p.ChoisirFin(4);  // the last list begins at the first step
  EXPECT_EQ(p.Dernier, 4);
  EXPECT_EQ(p.NombrePasDebut(), 5);  // the first list stops at the last step
  p.ChoisirDebut(2);
  EXPECT_EQ(p.NombrePasFin(9), 8);
  p.ChoisirFin(5);
  EXPECT_EQ(p.Premier, 2);
  EXPECT_EQ(p.Dernier, 7);
  // A day shorter than the range kept: clamped again.
  p.Borner(5);
  EXPECT_EQ(p.Premier, 2);
  EXPECT_EQ(p.Dernier, 5);
  TContexteImpression autre;
  EXPECT_EQ(autre.PlageEtatDebutCours.Premier, -1);
}

TEST_F(EtatsDebutCoursImp, OptionsOfTheBagAndTheSignatureHeaderCut) {
  const TOptionsEtatsDebutCours d = LireOptionsEtatsDebutCours(nullptr);
  EXPECT_TRUE(d.TriParSalle);
  EXPECT_TRUE(d.ColonneEmargement);
  EXPECT_FALSE(d.UnPasHoraireParPage);
  EXPECT_EQ(d.TitreRubrique, essai::Traduit("FicImpEtatDebutCoursEmargement"));
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  std::string longue(45, 'e');
  bool tri = false;
  sac->EchangerChaine("TitreRubriqueImp", longue, seEcrire);
  sac->EchangerBooleen("TriParSalleImp", tri, seEcrire);
  const TOptionsEtatsDebutCours o = LireOptionsEtatsDebutCours(sac.get());
  EXPECT_EQ(o.TitreRubrique, std::string(30, 'e'));
  EXPECT_FALSE(o.TriParSalle);
  TPossede<TProprietes> ecrit = CreerPossede<TProprietes>();
  EcrireOptionsEtatsDebutCours(*ecrit, o);
  EXPECT_EQ(LireOptionsEtatsDebutCours(ecrit.get()).TitreRubrique, o.TitreRubrique);
}

TEST_F(EtatsDebutCoursImp, PagesOfTheDaysOnTheSchool) {
  // The base's calendar: no Saturday.
  TAffichageEtatDebutCoursBase base(Base);
  EXPECT_FALSE(base.JourImprime(samediEdc));
  TPlagePasEdc plage;
  Faux.Defaut = {pasEdc("08:00"), {LigneResumeEdc, {"", "", "Bloc B", "2 cours"}}, coursEdc("Dupont")};
  Faux.ParDate[mardiEdc] = {};
  TContenuEtatsDebutCoursImp contenu(Base, Faux, plage, SorteProfesseursEdc, lundiEdc);
  // The application's colour set: the time step on its third colour, the summary on its first.
  contenu.Couleurs = JeuCouleursPredefini(5);
  ASSERT_NE(contenu.Couleurs.Claire, contenu.Couleurs.Light);
  contenu.Fin = mardiEdc;
  contenu.DernierPasDuJour = 7;
  contenu.LireOptions(nullptr);
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(r, Organisateur, Colonnes.Catalogue(), 4);
  }, "Etats");
  TDemandeListeRessource demande;
  demande.Paginer = true;
  ASSERT_TRUE(ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return contenu.LignesListe(2); }));
  EXPECT_EQ(plage.Premier, 0);
  EXPECT_EQ(plage.Dernier, 7);
  ASSERT_EQ(Services.Pages.size(), 2u);
  std::vector<std::string> textes;
  for (const auto& t : Services.Pages[0].Textes) textes.push_back(t.Chaine);
  for (const std::string& t : {std::string("Jour 46006"), std::string("Dupont"), essai::Traduit("FicImpEtatDebutCoursSalle"),
                               essai::Traduit("FicImpEtatDebutCoursEmargement")})
    EXPECT_NE(std::find(textes.begin(), textes.end(), t), textes.end()) << t;
  // The fill under a text of the first page.
  const auto fondDe = [&](const std::string& texte) -> std::optional<TColor> {
    const auto& p = Services.Pages[0];
    const auto t = std::find_if(p.Textes.begin(), p.Textes.end(), [&](const TTexteLp& x) { return x.Chaine.find(texte) != std::string::npos; });
    if (t == p.Textes.end()) return std::nullopt;
    const std::int32_t x = (t->Clip.Left + t->Clip.Right) / 2, y = (t->Clip.Top + t->Clip.Bottom) / 2;
    std::optional<TColor> c;
    for (const auto& [r, couleur] : p.Fonds)
      if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) c = couleur;  // the last one drawn
    return c;
  };
  EXPECT_EQ(fondDe("3 cours"), contenu.Couleurs.Claire);
  EXPECT_EQ(fondDe("Bloc B"), contenu.Couleurs.Light);
  EXPECT_EQ(fondDe("2 cours"), contenu.Couleurs.Light);
  const auto& p2 = Services.Pages[1].Textes;
  const auto aucun = std::find_if(p2.begin(), p2.end(), [](const TTexteLp& t) {
    return t.Chaine == essai::Traduit("FicImpEtatDebutCoursAucunCoursPlace");
  });
  ASSERT_NE(aucun, p2.end());
  EXPECT_EQ(aucun->Couleur, clRed);
  EXPECT_TRUE(aucun->Gras);
}

}  // namespace brevanor::test
