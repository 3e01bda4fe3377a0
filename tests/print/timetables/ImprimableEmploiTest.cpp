// The timetable printable over a school built through the orders: the document each page
// belongs to, the grid title shortened by levels, the lines under the grid (priority legend,
// footer text, information and teaching team), the texts of those lines and the fonts.
#include <gtest/gtest.h>

#include <algorithm>

#include "OutilsBlocsEssai.h"
#include "model/OutilsCalendriers.h"
#include "model/courses/Effectifs.h"
#include "model/reference/OutilDuree.h"
#include "print/timetables/ImprimableEmploi.h"

namespace brevanor {
namespace {

// The title of a grid at each level as the test gives it.
class GrillesTitreEssai : public TRessourcesGrilles {
 public:
  using TRessourcesGrilles::TRessourcesGrilles;
  // Makes levels 0 and 1 too wide for the page and level 2 still too long, at 5 + 2000 characters,
  // but with another start. The text found on the page thus tells which level was printed and
  // whether it was cut. Each level asked for is recorded in Niveaux.
  std::string TitreGrille(const TOptionsImprimableGrille&, std::int32_t niveau) override {
    Niveaux.push_back(niveau);
    return niveau < 2 ? std::string(3000, 'W') : "Court" + std::string(2000, 'x');
  }
  std::vector<std::int32_t> Niveaux;
};

class ImprimableEmploiEcole : public essai::TEcoleBlocsEssai {
 protected:
  // A printable of these resources on the test report.
  template <class TSource = TRessourcesGrilles>
  TImprimableEmploi* Imprimable(std::vector<std::pair<std::uint32_t, std::uint8_t>> ressources) {
    // The sources take the kind of the first resource; at(0) throws on an empty list instead of
    // reading past it. The template parameter lets a test put its own source class here, which
    // must have the same constructor.
    auto s = CreerPossede<TSource>(base, ressources.at(0).second);
    TTableRessourcesImp t;
    for (const auto& [n, g] : ressources) t.Ajouter(n, g);
    s->SetRessources(t);
    auto* i = Creer<TImprimableEmploi>(*essai.Rapport, std::move(s), ReglagesGrilleEcole(contexte));
    TOptionsImprimableEmploi& o = i->GetOptionsEmploi();
    o.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
    o.Semaines = annee;
    o.Periode = TPeriode::NumeroAnneeComplete(base);
    return i;
  }
  std::vector<TOperationImp> Textes(std::int32_t page) const {
    std::vector<TOperationImp> t;
    for (const auto& o : essai.Rapport->GetPage(page)->Operations())
      if (o.Genre == TOperationImp::Texte) t.push_back(o);
    return t;
  }
  // The footer lines of the first grid, on a block of that width; columns out.
  std::int32_t LignesPied(TImprimableEmploi& i, std::int32_t largeur, std::int32_t& colonnes) {
    TOptionsImprimableEmploi& o = i.GetOptionsEmploi();
    i.Sources->Debuter(o);
    TPossede<TCoursDansGrille> cours = i.Sources->CreerCours(o);
    cours->Remplir(o, false);
    page_ = essai::PageUnitaire(1000, 1000);
    bloc_ = CreerPossede<TBlocImpression>();
    bloc_->Initialiser(page_.get(), {0, 0, largeur, 1000});
    return i.NombreLignesPied(*bloc_, *cours, colonnes);
  }
  essai::RapportGrilleEssai essai;
  TPossede<TPageEnregistree> page_;
  TPossede<TBlocImpression> bloc_;
};

TEST_F(ImprimableEmploiEcole, LesPagesDUnProfesseurFontUnDocumentLeSuivantEnOuvreUnAutre) {
  ASSERT_EQ(test::CalendrierEssai(base, 1, "Semestres"), 1u);
  // The two periods split weeks 1 to 36 into halves of 18, which gives each teacher two grids and
  // the run 2 * 2 = 4 pages.
  ASSERT_TRUE(CreerPeriode(base, "Semestre 1", TypeDomaineHebdomadaire::Intervalle(1, 18), nullptr, 0, nullptr, 1));
  ASSERT_TRUE(CreerPeriode(base, "Semestre 2", TypeDomaineHebdomadaire::Intervalle(19, 36), nullptr, 0, nullptr, 1));
  const std::uint32_t p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1];
  Cours(rouge, {p1});
  Cours(rouge, {p2});
  TImprimableEmploi* i = Imprimable({{p1, ProfesseurImp}, {p2, ProfesseurImp}});
  i->GetOptionsEmploi().GrilleAImprimer = 1;
  essai.Rapport->Preparer();
  ASSERT_EQ(essai.Rapport->NombrePages(), 4);
  const std::string n1 = TAccesProfesseurs::GetNomFormate(base, p1, 2), n2 = TAccesProfesseurs::GetNomFormate(base, p2, 2);
  // Pages go by teacher first, then by semester: pages 1 and 2 carry the first teacher's name, 3
  // and 4 the second's, and only the first page of each pair opens a document.
  const std::vector<std::pair<std::string, bool>> attendu = {{n1, true}, {n1, false}, {n2, true}, {n2, false}};
  for (std::int32_t page = 1; page <= 4; ++page) {
    bool nouveau = false;
    EXPECT_EQ(i->GetNomDocument(page, nouveau), attendu[page - 1].first) << page;
    EXPECT_EQ(nouveau, attendu[page - 1].second) << page;
  }
}

// A resource is known by its number and its kind together, as each kind has its own table. Classes
// and rooms give their plain name, teachers the formatted name of form 2, the same as in the paged
// run above.
TEST_F(ImprimableEmploiEcole, NomsDeDocumentParGenre) {
  const std::uint32_t c = ecole.Classes[0], s = ecole.Salles[0];
  EXPECT_EQ(NomDocumentRessourceImp(base, c, ClasseImp), TAccesClasses::GetNom(base, c));
  EXPECT_EQ(NomDocumentRessourceImp(base, s, SalleImp), TAccesSalles::GetNom(base, s));
  EXPECT_EQ(NomDocumentRessourceImp(base, ecole.Professeurs[2], ProfesseurImp),
            TAccesProfesseurs::GetNomFormate(base, ecole.Professeurs[2], 2));
}

TEST_F(ImprimableEmploiEcole, UnTitreTropLongAuxLongueurs0Et1SImprimeALaLongueur2Raccourci) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  Cours(rouge, {p1});
  TImprimableEmploi* i = Imprimable<GrillesTitreEssai>({{p1, ProfesseurImp}});
  // The cast holds only because this printable was built with Imprimable<GrillesTitreEssai>.
  auto& source = static_cast<GrillesTitreEssai&>(*i->Sources);
  essai.Rapport->Preparer();
  ASSERT_GE(essai.Rapport->NombrePages(), 1);
  EXPECT_NE(std::ranges::find(source.Niveaux, 2), source.Niveaux.end());
  const auto textes = Textes(1);
  const auto titre = std::ranges::find_if(textes, [](const TOperationImp& o) { return o.Chaine.starts_with("Court"); });
  ASSERT_NE(titre, textes.end());
  // Reaching the shortest level is not enough here, as its 2005 characters are still too many: the
  // text must be cut and end with a dot, and nothing of the "WWW" forms may remain on the page.
  EXPECT_TRUE(titre->Chaine.ends_with(".")) << titre->Chaine;
  EXPECT_LE(static_cast<std::int32_t>(titre->Chaine.size()), 1000);
  EXPECT_TRUE(std::ranges::none_of(textes, [](const TOperationImp& o) { return o.Chaine.starts_with("WWW"); }));
}

// Each count builds on the options left by the one before, so the order of the steps matters.
TEST_F(ImprimableEmploiEcole, LaLegendeDesPrioritesSansPiedReserveUneLigne) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  Cours(rouge, {p1});
  TImprimableEmploi* i = Imprimable({{p1, ProfesseurImp}});
  TOptionsImprimableEmploi& o = i->GetOptionsEmploi();
  o.RenduGrille->Disponibilites = MarquePriorite1 | MarquePriorite2;
  o.LegendePriorite = true;
  essai.Rapport->Preparer();  // the converter of the target
  std::int32_t colonnes = 0;
  EXPECT_EQ(LignesPied(*i, 1000, colonnes), 1);
  EXPECT_EQ(colonnes, 1);
  // A short footer after the legend on its line; one too long for it on the next.
  o.PiedGrilles = "Pied";
  EXPECT_EQ(LignesPied(*i, 1000, colonnes), 1);
  // 990 characters would fit alone on a width of 1000 but not after the legend, hence the second
  // line. The same footer is still set when the legend is turned off below, and there it takes
  // just one line.
  o.PiedGrilles = std::string(990, 'P');
  EXPECT_EQ(LignesPied(*i, 1000, colonnes), 2);
  // Without the legend: the footer alone, none when empty.
  o.LegendePriorite = false;
  EXPECT_EQ(LignesPied(*i, 1000, colonnes), 1);
  o.PiedGrilles.clear();
  EXPECT_EQ(LignesPied(*i, 1000, colonnes), 0);
}

TEST_F(ImprimableEmploiEcole, GrilleDeClasseLesInformationsPuisLEquipeEnColonnes) {
  const std::uint32_t classe = ecole.Classes[0];
  // The teaching team is drawn from the courses: a course of each teacher with the class makes the
  // three members counted below.
  for (std::uint32_t p : ecole.Professeurs) Cours(rouge, {p}, {{GenreClasse, classe}});
  TImprimableEmploi* i = Imprimable({{classe, ClasseImp}});
  TOptionsImprimableEmploi& o = i->GetOptionsEmploi();
  o.InfosComplementaires.Infos = BitInfo(impInfoInfos) | BitInfo(impInfoEquipePedagogique);
  essai.Rapport->Preparer();
  // The narrowest width of two columns of the three members: two rows.
  std::int32_t colonnes = 0, largeur = 1;
  // Widens the block one unit at a time and stops at the first width that yields two columns, so
  // the test does not depend on the length of the names. If none does, the loop ends at 1000 and
  // the assertion below stops the test.
  for (; largeur < 1000; ++largeur) {
    (void)LignesPied(*i, largeur, colonnes);
    if (colonnes == 2) break;
  }
  ASSERT_EQ(colonnes, 2);
  ASSERT_NE(i->Commentaire(), nullptr);
  EXPECT_EQ(i->Commentaire()->NombreMembres(), 3);
  const std::string infos = LibelleInformationImp(base, classe, ClasseImp);
  // The information line is reserved only when the class has such a text; the team's rows come on
  // top: three members in two columns fill 2 rows.
  const std::int32_t lignesInfos = infos.empty() ? 0 : 1;
  EXPECT_EQ(LignesPied(*i, largeur, colonnes), lignesInfos + 2);
  EXPECT_EQ(i->Commentaire()->NombreLignes(), 2);
  // Drawn on the page's whole width: the three members on one row, left to right.
  const auto textes = Textes(1);
  std::vector<std::int32_t> hauts, gauches;
  // Members are numbered from 1. The texts come from the page printed by Preparer, not from the
  // narrow block just measured, which is why one row is expected here and two above.
  for (std::int32_t m = 1; m <= i->Commentaire()->NombreMembres(); ++m) {
    const std::string nom = i->Commentaire()->GetNom(m);
    const auto t = std::ranges::find_if(textes, [&](const TOperationImp& op) { return op.Chaine == nom; });
    ASSERT_NE(t, textes.end()) << nom;
    hauts.push_back(t->Rect.Top);
    gauches.push_back(t->Rect.Left);
  }
  EXPECT_EQ(hauts[0], hauts[1]);
  EXPECT_EQ(hauts[0], hauts[2]);
  EXPECT_LT(gauches[0], gauches[1]);
  EXPECT_LT(gauches[1], gauches[2]);
}

// The duration and the two AHE parts are each followed by "; ", while the HSA part closes the line
// without one. With the duration alone the separator therefore stays at the end. The HSA text is
// printed as given, and an empty mask gives an empty text even with 4 steps passed.
TEST_F(ImprimableEmploiEcole, TextesDesServices) {
  const std::uint32_t p = ecole.Professeurs[0];
  const std::uint16_t tout = BitInfo(impInfoDureeService) | BitInfo(impInfoAHE) | BitInfo(impInfoHSA);
  const std::string t = LibelleServicesImp(base, p, tout, 4, "2h00");
  const std::string duree = TraduireOuCle("WinImprimableEmploiDuree") + ": ";
  ASSERT_TRUE(t.starts_with(duree)) << t;
  EXPECT_NE(t.find("; " + TraduireOuCle("WinImprimableEmploiAHEE") + ": "), std::string::npos) << t;
  EXPECT_NE(t.find("; " + TraduireOuCle("WinImprimableEmploiAHEA") + ": "), std::string::npos) << t;
  EXPECT_TRUE(t.ends_with("; " + TraduireOuCle("WinImprimableEmploiHSA") + ": 2h00")) << t;
  // Four steps of the grid as hours and minutes; the HSA alone ends without separator.
  std::string quatre;
  TOutilDuree::FormaterEnHeuresEtMinutes(TOutilDuree::PasVersDuree(contexte, 4), quatre);
  EXPECT_EQ(LibelleServicesImp(base, p, BitInfo(impInfoDureeService), 4, {}), duree + quatre + "; ");
  EXPECT_EQ(LibelleServicesImp(base, p, 0, 4, {}), "");
}

// Both bits are set, so the empty text comes from the resources having no such teacher and not
// from the options. A room takes the same path and must stay empty too.
TEST_F(ImprimableEmploiEcole, SansProfesseurPrincipalNiBitLaLigneEstVide) {
  TInfosComplementairesEmploi infos;
  infos.Infos = BitInfo(impInfoProfPrincipalDe) | BitInfo(impInfoProfsPrincipaux);
  EXPECT_EQ(LibelleProfesseursPrincipauxImp(base, ecole.Professeurs[0], ProfesseurImp, infos, 0), "");
  EXPECT_EQ(LibelleProfesseursPrincipauxImp(base, ecole.Classes[0], ClasseImp, infos, 0), "");
  EXPECT_EQ(LibelleProfesseursPrincipauxImp(base, ecole.Salles[0], SalleImp, infos, 0), "");
}

// The slot font takes both sizes as they are, 12 and 6. The times font gets 11 for the wanted
// size, one less, but 4 for the minimum, so the two sizes do not drop by the same amount.
TEST_F(ImprimableEmploiEcole, LaPoliceDesTranchesPrendLesTaillesDeLaPoliceDesCours) {
  TImprimableEmploi* i = Imprimable({{ecole.Professeurs[0], ProfesseurImp}});
  TOptionsImprimableEmploi& o = i->GetOptionsEmploi();
  o.Police.TailleSouhaitee = 12, o.Police.TailleMin = 6;
  i->AppliquerPolices();
  EXPECT_EQ(o.PoliceTranches.TailleSouhaitee, 12);
  EXPECT_EQ(o.PoliceTranches.TailleMin, 6);
  EXPECT_EQ(o.PoliceHoraires.TailleSouhaitee, 11);
  EXPECT_EQ(o.PoliceHoraires.TailleMin, 4);
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// A school with one group of two classes.
class ImprimableEmploiGroupe : public ::testing::Test {
 protected:
  // The group count has to be set before the school is built from the description. A failed build
  // is a fatal failure, so the test body does not run on a half-built school.
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "groupe.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 1, 2, 2, 1);
    d.Groupes = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
  }
  // Declared before the context so that it is destroyed after it: the folder that holds the
  // database file outlives the context the base was opened with.
  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
};

// The classes are joined by ", " in the order of the school's list, and the flag adds each one's
// headcount in brackets right after the name: classes A of 25 and B of 27 would give "A(25),
// B(27)".
TEST_F(ImprimableEmploiGroupe, CompositionDUnGroupeSesClassesEtLeursEffectifs) {
  ASSERT_EQ(ecole.Groupes.size(), 1u);
  const std::uint32_t g = ecole.Groupes[0];
  const std::string c1 = TAccesClasses::GetNom(base, ecole.Classes[0]), c2 = TAccesClasses::GetNom(base, ecole.Classes[1]);
  EXPECT_EQ(LibelleCompositionImp(base, g, false), c1 + ", " + c2);
  const auto effectif = [&](std::uint32_t c) { return std::to_string(EffectifRessourceNumero(base, GenreClasse, c)); };
  EXPECT_EQ(LibelleCompositionImp(base, g, true),
            c1 + "(" + effectif(ecole.Classes[0]) + "), " + c2 + "(" + effectif(ecole.Classes[1]) + ")");
  EXPECT_EQ(NomDocumentRessourceImp(base, g, GroupeImp), TAccesGroupes::GetNom(base, g));
}

}  // namespace
}  // namespace brevanor
