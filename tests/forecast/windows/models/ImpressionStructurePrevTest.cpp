// The forecast structure print over bases built through the orders: ten columns with only the
// neutral weighting; the detail hidden in the window prints only the subject totals; a page
// that starts inside a subject repeats its title in silver italic under a header ending
// "(Suite)".
#include "forecast/windows/models/ImpressionStructurePrev.h"

#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiStructures.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/framework/RapportListe.h"
#include "kernel/Traduire.h"

namespace brevanor::test {

namespace {

// Texts drawn on a page, with their font.
struct TTexteImprime {
  std::string Texte;
  bool Italique = false;
  TColor Couleur = 0;
};

class ServicesApercu : public IServicesRapportListe {
 public:
  TPossede<TCibleRapport> CreerCibleImprimante(TRapport& r) override { return CreerPossede<essai::TCibleListeEssai>(&r); }
  TPossede<TCibleRapport> CreerCiblePDF(TRapport& r) override { return CreerPossede<essai::TCibleListeEssai>(&r); }
  IProgressionImpression* OuvrirPatience(const std::string&, std::uint32_t) override { return nullptr; }
  void FermerPatience() override {}
  bool Apercu(TRapport& rapport, std::uint8_t, const std::function<bool()>&) override {
    Pages.clear();
    for (std::int32_t n = 1; n <= rapport.NombrePages(); ++n) {
      std::vector<TTexteImprime>& page = Pages.emplace_back();
      for (const TOperationImp& o : rapport.GetPage(n)->Operations())
        if (o.Genre == TOperationImp::Texte) page.push_back({o.Chaine, o.Police.Italique, o.Police.Couleur});
    }
    return false;
  }
  void ActualiserCopies(std::int32_t) override {}
  std::vector<std::vector<TTexteImprime>> Pages;
};

class ImpressionStructurePrev : public EssaiStructures {
 protected:
  // MATHS by n MEF of the level (n structures of different durations), FRANC by one.
  void Base(int n) {
    maths = Matiere("MATHS"), franc = Matiere("FRANC");
    for (int i = 1; i <= n; ++i) {
      const std::uint32_t m = MefNiveau("M" + std::to_string(100 + i));
      RelationDe(m, maths, (1 + i % 8) * Heure / 4 + i * Heure / 60);
      if (i == 1) RelationDe(m, franc, 5 * Heure);
    }
    CreerStructures();
  }
  std::uint32_t maths = 0, franc = 0;
};

}  // namespace

TEST_F(ImpressionStructurePrev, HiddenDetailPrintsTheSubjectTotalsOnTenColumns) {
  Base(3);
  SessionPrevision(EssaiPrevision::Base).StructureDeployee = false;
  TModeleStructurePrev modele(EssaiPrevision::Base, nullptr);
  modele.ChargerNiveaux();
  modele.Actualiser({});
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const std::vector<TLignePrevisionImp> lignes = LignesImpressionStructure(modele.Lignes(), jeu);
  ASSERT_EQ(lignes.size(), 3u);  // FRANC, MATHS, the total
  EXPECT_EQ(lignes[0].TexteMatiere, "FRANC");
  EXPECT_EQ(lignes[1].TexteMatiere, "MATHS");
  EXPECT_EQ(lignes[1].Fond[0], jeu.Legere);  // a total that is no detail
  EXPECT_TRUE(lignes[1].Gras[0]);
  EXPECT_FALSE(lignes[1].Gras[5]);  // by MEF the numbers stay plain
  EXPECT_EQ(lignes[2].TypeLigne, 2);
  EXPECT_EQ(lignes[2].Fond[9], jeu.Foncee);

  TContexteImpression contexte;
  ServicesApercu services;
  TPanneauReglagesImpression panneau;
  TPossede<TRapportOldListeZOK> rapport = CreerPossede<TRapportOldListeZOK>(contexte, TTextesEnTeteRapport{}, services);
  essai::CorpsPageEntiere(rapport->Options());
  auto* imprimable = Creer<TImprimableStructurePRV>(*rapport);
  rapport->AssocierImprimanteListe(panneau);
  EXPECT_FALSE(ImprimerStructurePRV(EssaiPrevision::Base, *rapport, *imprimable, true));  // the preview closed
  EXPECT_EQ(imprimable->LargeursRelatives().size(), 10u);
  ASSERT_EQ(services.Pages.size(), 1u);
  int matieres = 0, besoins = 0, ponderes = 0;
  for (const TTexteImprime& t : services.Pages[0]) {
    matieres += t.Texte == "MATHS" || t.Texte == "FRANC";
    besoins += t.Texte == TraduireOuCle("WinAffStructurePrevTitreColBesoins");
    ponderes += t.Texte == TraduireOuCle("WinAffStructurePrevTitreColBesPond");
  }
  EXPECT_EQ(matieres, 2);
  EXPECT_EQ(besoins, 1);
  EXPECT_EQ(ponderes, 0);  // no weighted-needs column
}

TEST_F(ImpressionStructurePrev, APageBreakInsideASubjectRepeatsItsTitle) {
  Base(60);
  TContexteImpression contexte;
  ServicesApercu services;
  TPanneauReglagesImpression panneau;
  TPossede<TRapportOldListeZOK> rapport = CreerPossede<TRapportOldListeZOK>(contexte, TTextesEnTeteRapport{}, services);
  essai::CorpsPageEntiere(rapport->Options());
  auto* imprimable = Creer<TImprimableStructurePRV>(*rapport);
  rapport->AssocierImprimanteListe(panneau);
  (void)ImprimerStructurePRV(EssaiPrevision::Base, *rapport, *imprimable, true);
  ASSERT_GE(services.Pages.size(), 2u);
  const auto contient = [](const std::vector<TTexteImprime>& page, const std::string& debut) {
    return std::any_of(page.begin(), page.end(), [&](const TTexteImprime& t) { return t.Texte.rfind(debut, 0) == 0; });
  };
  const std::string titre = TitreImpressionStructure(EssaiPrevision::Base, Niveau1, false);
  EXPECT_TRUE(contient(services.Pages[0], titre));
  EXPECT_FALSE(contient(services.Pages[0], titre + "  (Suite)"));
  EXPECT_TRUE(contient(services.Pages[1], titre + "  (Suite)"));
  // Page two starts inside MATHS: its title again, in silver italic.
  EXPECT_TRUE(std::any_of(services.Pages[1].begin(), services.Pages[1].end(), [](const TTexteImprime& t) {
    return t.Texte == "MATHS" && t.Italique && t.Couleur == clSilver;
  }));
  EXPECT_FALSE(std::any_of(services.Pages[0].begin(), services.Pages[0].end(),
                           [](const TTexteImprime& t) { return t.Texte == "MATHS" && t.Italique; }));
}

}  // namespace brevanor::test
