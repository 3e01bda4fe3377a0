// The study-hall print dialog's rules on a school built through the orders: the print kind and
// the computation from the display it is opened from, the refusal without resource, the fixed
// options, the saved options read back key by key, the defaults when nothing is stored yet,
// a stored colouring by subject printed as uniform background, and the run's guard.
#include <gtest/gtest.h>

#include "OutilsBlocsEssai.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionRapport.h"
#include "print/timetables/models/ImpressionPermanence.h"

namespace brevanor {
namespace {

// Records the computation asked for.
class FabriqueNotee : public IFabriquePermanences {
 public:
  struct Calcul : ICalculPermanences {
    explicit Calcul(FabriqueNotee& f) : f_(f) {}
    void Calculer(const TParametresPermanences& p) override { f_.Parametres = p; }
    bool Creneau(std::uint32_t place, TCreneauPermanence& c) const override {
      if (place != 0) return false;
      c.Chiffre = 7, c.SecondChiffre = "1", c.Longueur = 1;
      return true;
    }
    FabriqueNotee& f_;
  };
  std::unique_ptr<ICalculPermanences> CreerToutesSemaines() override {
    Semaine = 0;
    return std::make_unique<Calcul>(*this);
  }
  std::unique_ptr<ICalculPermanences> CreerSemaine(std::int32_t s, const std::vector<std::uint32_t>& r) override {
    Semaine = s, Regimes = r;
    return std::make_unique<Calcul>(*this);
  }
  std::int32_t Semaine = -1;
  std::vector<std::uint32_t> Regimes;
  TParametresPermanences Parametres;
};

class ImpressionPermanenceEcole : public essai::TEcoleBlocsEssai {
 protected:
  TAffichagePermanence Affichage(bool eleves) {
    TAffichagePermanence a;
    a.Groupe = "QUOTI", a.Onglet = eleves ? "ELEVE" : "CLASSE", a.Affichage = eleves ? "PERMANENCE" : "CLASSELIBRE";
    a.Semaine = 5;
    a.Parametres.TypesCours = 1 | 4, a.Parametres.PlagesExclues = 2, a.Parametres.AvecNomsClasses = true;
    a.Parametres.Regimes = {2, 3};
    a.NombreRessources = 1;
    a.Ressources.Ajouter(ecole.Classes[0], ClasseImp);
    return a;
  }
  std::unique_ptr<TModeleImpressionPermanence> Modele(const TAffichagePermanence& a) {
    Rap = std::make_unique<essai::RapportGrilleEssai>();
    return std::make_unique<TModeleImpressionPermanence>(base, *Rap->Rapport, a, ReglagesGrilleEcole(contexte),
                                                         &fabrique);
  }
  FabriqueNotee fabrique;
  std::unique_ptr<essai::RapportGrilleEssai> Rap;
};

TEST_F(ImpressionPermanenceEcole, TheKindAndTheComputationFollowTheDisplay) {
  auto classes = Modele(Affichage(false));
  EXPECT_EQ(classes->GenreListe(), 3);
  EXPECT_TRUE(classes->Calcule());
  EXPECT_EQ(fabrique.Semaine, 0);
  EXPECT_EQ(fabrique.Parametres.TypesCours, 5);
  EXPECT_EQ(fabrique.Parametres.PlagesExclues, 2);
  EXPECT_TRUE(classes->Options().AvecEleves);
  EXPECT_EQ(classes->Options().Semaines, TypeDomaineHebdomadaire::Intervalle(5, 5));
  EXPECT_EQ(classes->Options().Periode, 0u);
  EXPECT_EQ(classes->TitreFenetre(), TraduireOuCle("FicImpressionEmploiPermanenceTitreFenetreClasse"));
  EXPECT_TRUE(classes->TexteRefus().empty());

  auto eleves = Modele(Affichage(true));
  EXPECT_EQ(eleves->GenreListe(), 4);
  EXPECT_EQ(fabrique.Semaine, 5);
  EXPECT_EQ(fabrique.Regimes, (std::vector<std::uint32_t>{2, 3}));
  EXPECT_FALSE(eleves->Options().AvecEleves);
  EXPECT_EQ(eleves->TitreFenetre(), TraduireOuCle("FicImpressionEmploiPermanenceTitreFenetreEleve"));

  TAffichagePermanence vide = Affichage(false);
  vide.NombreRessources = 0;
  EXPECT_EQ(Modele(vide)->TexteRefus(), TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(ImpressionPermanenceEcole, NothingStoredYetKeepsTheDefaultsAndHidesTheStudentsClass) {
  TPossede<TProprietes> bag = CreerPossede<TProprietes>();
  TProprietes& sac = *bag;
  auto eleves = Modele(Affichage(true));
  ASSERT_TRUE(eleves->Options().Rendu().ClasseGroupePartie.Actif);
  eleves->Montrer(sac);
  EXPECT_FALSE(eleves->Options().Rendu().ClasseGroupePartie.Actif);
  EXPECT_EQ(eleves->NumeroOngletFiche, 0);
  EXPECT_EQ(eleves->CibleCourante, 1);
  // Fixed options and the colouring by subject made uniform.
  const TOptionsImprimablePermanence& o = eleves->Options();
  EXPECT_EQ(o.CouleurCours, impCouleurFondUni);
  EXPECT_TRUE(o.IgnorerGrillesVides);
  EXPECT_EQ(o.GestionRenvois, 2);
  EXPECT_EQ(o.NombreGrilleX(), 1);
  EXPECT_EQ(o.ContenuTitre, 0);
  EXPECT_EQ(Rap->Rapport->Options().TitreRapport, TraduireOuCle("WinConstPermanence"));
  // A class print keeps its class element without stored options.
  auto classes = Modele(Affichage(false));
  classes->Montrer(sac);
  EXPECT_TRUE(classes->Options().Rendu().ClasseGroupePartie.Actif);
}

TEST_F(ImpressionPermanenceEcole, TheSavedOptionsAreReadBackEachOnItsOwn) {
  TPossede<TProprietes> bag = CreerPossede<TProprietes>();
  TProprietes& sac = *bag;
  {
    auto m = Modele(Affichage(true));
    m->Montrer(sac);
    m->SaisirCommentaire("Semaine 5");
    m->SaisirPiedGrille("  Vie scolaire  ");
    EXPECT_EQ(m->Options().PiedGrilles, "Vie scolaire");
    m->CocherPlagesUtiles(true);
    m->ChoisirCouleurFond(0x123456);
    m->CibleCourante = 3;
    m->Options().Rendu().ClasseGroupePartie = {true, 0};
    m->Fermer(sac, 2);
  }
  ASSERT_TRUE(sac.Existe("OptionsRapport"));
  auto m = Modele(Affichage(true));
  m->Montrer(sac);
  EXPECT_EQ(m->NumeroOngletFiche, 2);
  EXPECT_EQ(m->CibleCourante, 3);
  EXPECT_EQ(m->Options().CommentaireTitre, "Semaine 5");
  EXPECT_EQ(m->Options().PiedGrilles, "Vie scolaire");
  EXPECT_TRUE(m->PlagesUtiles);
  EXPECT_EQ(m->CouleurSwatch(), 0x123456u);
  // Stored options: the student's class element as stored (on again), not switched off.
  EXPECT_TRUE(m->Options().Rendu().ClasseGroupePartie.Actif);

  // A bag missing its printable node and the tab still gives the target and the report's.
  TPossede<TProprietes> bagPartiel = CreerPossede<TProprietes>();
  TProprietes& partiel = *bagPartiel;
  partiel.Modifier("OptionsRapport", ValeurPropProprietes(sac.Lire("OptionsRapport").Proprietes()->Copier()));
  partiel.Modifier("CibleCourante", ValeurPropEntier(3));
  auto p = Modele(Affichage(false));
  p->Montrer(partiel);
  EXPECT_EQ(p->CibleCourante, 3);
  EXPECT_EQ(p->NumeroOngletFiche, 0);
}

TEST_F(ImpressionPermanenceEcole, AStoredColouringBySubjectIsUniformAndTheRunIsUndone) {
  TPossede<TProprietes> bag = CreerPossede<TProprietes>();
  TProprietes& sac = *bag;
  {
    auto m = Modele(Affichage(false));
    m->Montrer(sac);
    m->Options().CouleurCours = impCouleurFondMatiere;
    m->Fermer(sac, 0);
  }
  auto m = Modele(Affichage(false));
  m->Montrer(sac);
  EXPECT_EQ(m->Options().CouleurCours, impCouleurFondUni);
  EXPECT_TRUE(m->SwatchActif());
  m->ChoisirCouleurAucune();
  EXPECT_FALSE(m->SwatchActif());
  EXPECT_EQ(m->CouleurSwatch(), 0xF2F2F2u);
  m->ChoisirFondCouleur(true);
  EXPECT_TRUE(m->SwatchActif());
  // The run's guard: the ranges without study hall left out for the run only.
  m->CocherPlagesUtiles(true);
  TRenduGrille& r = *m->Options().RenduGrille;
  r.SeulementTranchesUtiles = false;
  try {
    TModeleImpressionPermanence::TGardeExecution garde(*m);
    EXPECT_TRUE(r.SeulementHorairesUtiles);
    EXPECT_TRUE(r.SeulementTranchesUtiles);
    m->CocherPlagesUtiles(false);
    throw std::runtime_error("interrompu");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(r.SeulementHorairesUtiles);
  // The print itself: one page with the study-hall cell.
  ASSERT_TRUE(m->Calcule());
  Rap->Rapport->Preparer();
  ASSERT_EQ(Rap->Rapport->NombrePages(), 1);
}

}  // namespace
}  // namespace brevanor
