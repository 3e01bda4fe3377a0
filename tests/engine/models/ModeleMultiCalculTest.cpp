// The multi-calculation window without its form: the count of runs against the limit, the
// range edits and the bound they move, the refused step, the launch's refusals and a series
// interrupted from the window during its run.
#include <gtest/gtest.h>

#include <set>

#include "engine/models/ModeleMultiCalcul.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;

namespace {

class TApplicationMultiEssai : public essai::TApplicationModeleEssai<IApplicationMultiCalcul> {
 public:
  std::string CheminBaseCourante() override { return "/bases/College.ZOK"; }
  bool SequenceUneHeure() override { return true; }
  std::string DossierSessionResultats() override { return Session; }
  void DefinirDossierSessionResultats(const std::string& d) override { Session = d; }
  bool FichierExiste(const std::string& chemin) override { return Existants.count(chemin) != 0; }
  TOptionsCalcul OptionsCalcul() override { return Options; }
  bool EcrireOptionsCalcul(const TOptionsCalcul& o) override {
    Options = o;
    return true;
  }
  bool DemiPensionActive() override { return true; }
  bool MaximaDemiPension() override { return false; }
  std::uint32_t LimiteCalculs() override { return Limite; }
  std::optional<std::string> ChoisirFichierResultat(const std::string&, const std::string&) override { return {}; }

  std::string Session = "/resultats/";
  std::set<std::string> Existants;
  TOptionsCalcul Options = OptionsCalculParDefautPays();
  std::uint32_t Limite = 500;
};

// The series, scripted: it announces runs 1 and 2 and calls what the test gives during run 1.
class TLanceurMultiEssai : public ILanceurMultiCalcul {
 public:
  TBilanMultiCalcul Lancer(const TEmplacementResultats& ou, TCriteresMultiCalcul&, ISuiviMultiCalcul* suivi) override {
    Chemins.push_back(ou.Chemin());
    TBilanMultiCalcul b;
    b.Prevus = 2;
    for (std::uint32_t n = 1; n <= 2; ++n) {
      suivi->AfficherNumeroCalcul(n);
      if (PendantLeCalcul) PendantLeCalcul();
      if (suivi->EstInterrompu()) {
        b.Issue = TIssueMultiCalcul::Interrompu;
        return b;
      }
      b.Ecrits = n;
    }
    return b;
  }
  std::vector<std::string> Chemins;
  std::function<void()> PendantLeCalcul;
};

struct ModeleMultiFixture {
  ModeleMultiFixture() : Reponses(Contexte), Modele(Contexte, Application, Lanceur) {
    TCriteresMultiCalcul& c = CriteresMultiCalcul(Contexte);
    for (std::size_t n = 1; n <= NombreCriteresMultiCalcul; ++n) c.Critere(n) = {"Critère", 0, 1, 1, 1};
    c.Critere(1).Fin = 2;
    Modele.Creer();
    Modele.Montrer();
    Application.Journal.clear();
  }
  TCritereMultiCalcul& Critere(std::size_t n) { return CriteresMultiCalcul(Contexte).Critere(n); }
  TContexteApplication Contexte;
  TApplicationMultiEssai Application;
  TLanceurMultiEssai Lanceur;
  essai::TReponsesModeleEssai Reponses;
  TModeleMultiCalcul Modele;
};

}  // namespace

TEST(ModeleMultiCalcul, NombreDeCalculsContreLaLimite) {
  struct Cas {
    std::int32_t Debut, Fin, Pas;
    std::uint32_t Limite;
    const char* Texte;
    bool Lancer;
  } const cas[] = {
      {1, 2, 1, 500, "2", true},      // two runs
      {0, 10, 5, 500, "3", true},     // 0, 5, 10
      {0, 600, 1, 500, "601", false}, // over the limit: red, no launch
      {5, 1, 1, 500, "????", false},  // a negative count
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    ModeleMultiFixture f;
    f.Application.Limite = c.Limite;
    f.Critere(1) = {"Critère", 0, c.Debut, c.Fin, c.Pas};
    f.Modele.Montrer();
    EXPECT_EQ(f.Modele.LabValTotal, c.Texte);
    EXPECT_EQ(f.Modele.BoutonLancerActif, c.Lancer);
    EXPECT_EQ(f.Modele.CouleurTotal, c.Lancer ? 0x000000u : 0x0000FFu);
    EXPECT_EQ(f.Modele.Jauge1.Maximum, c.Lancer ? std::stoll(c.Texte) : static_cast<std::int64_t>(c.Limite));
  }
  // Nine criteria of 20 values: beyond every 32-bit count.
  TCriteresMultiCalcul grand;
  for (std::size_t n = 1; n <= NombreCriteresMultiCalcul; ++n) grand.Critere(n) = {"", 0, 1, 20, 1};
  EXPECT_EQ(TexteNombreCalculs(NombreCalculsPrevus(grand)), ">>>>");
}

// An edit that puts the end below the start moves the other bound; a step of 0 or less is
// refused with its message; a text that is no number changes nothing.
TEST(ModeleMultiCalcul, LesEditionsDesPlages) {
  ModeleMultiFixture f;
  f.Modele.ModifierCellule(0, TColonneCritere::Debut, "5 ");
  EXPECT_EQ(f.Critere(1).Debut, 5);
  EXPECT_EQ(f.Critere(1).Fin, 5) << "the end follows the start";
  f.Modele.ModifierCellule(1, TColonneCritere::Fin, "0");
  EXPECT_EQ(f.Critere(2).Debut, 0) << "the start follows the end";
  f.Modele.ModifierCellule(6, TColonneCritere::Fin, "3");
  EXPECT_EQ(f.Critere(9).Fin, 3) << "row 7 is criterion 9";
  EXPECT_EQ(f.Modele.Lignes()[6].Total, 3);
  f.Modele.ModifierCellule(0, TColonneCritere::Pas, "0");
  EXPECT_EQ(f.Critere(1).Pas, 1);
  ASSERT_EQ(f.Reponses.Questions.size(), 1u);
  EXPECT_EQ(f.Reponses.Questions[0], TexteModele("FicmcalcPasStrictementPositif"));
  f.Modele.ModifierCellule(0, TColonneCritere::Debut, "x2");
  EXPECT_EQ(f.Critere(1).Debut, 5);
  EXPECT_TRUE(f.Modele.CriteresModifies);
  EXPECT_EQ(f.Modele.LabValTotal, "3") << "recounted: criteria 2 and 9";
}

// A forbidden character or a refused overwrite start nothing; the name takes ".RES".
TEST(ModeleMultiCalcul, LesRefusDuLancement) {
  ModeleMultiFixture f;
  EXPECT_EQ(f.Modele.GBFichierResultat, "College");
  f.Modele.ChangerNomFichier("essai?");
  f.Modele.CliquerLancer();
  EXPECT_TRUE(f.Lanceur.Chemins.empty());
  ASSERT_EQ(f.Reponses.Questions.size(), 1u);
  EXPECT_EQ(f.Reponses.Questions[0].rfind(TexteModele("FicMCalcPasCeCaractere"), 0), 0u);

  f.Modele.ChangerNomFichier("essai");
  EXPECT_EQ(f.Modele.NomFichier, "essai.RES");
  const std::string chemin = TEmplacementResultats::Depuis(f.Modele.CheminRepertoire, "essai.RES")->Chemin();
  f.Application.Existants.insert(chemin);
  f.Reponses.Script = {ReponseModeleNon};
  f.Modele.CliquerLancer();
  EXPECT_TRUE(f.Lanceur.Chemins.empty()) << "the existing file is kept";
  f.Application.Exclusivite = false;
  f.Reponses.Script = {ReponseModeleOui};
  f.Modele.CliquerLancer();
  EXPECT_TRUE(f.Lanceur.Chemins.empty()) << "exclusive use refused";
  EXPECT_EQ(f.Application.Journal, "E");
}

// During the series the window refuses to close and its cancel only asks to stop; the run
// under way then ends it; the launch is back afterwards and the tasks resumed.
TEST(ModeleMultiCalcul, UneSerieInterrompueDepuisLaFenetre) {
  ModeleMultiFixture f;
  bool refuse = false;
  f.Lanceur.PendantLeCalcul = [&] {
    refuse = !f.Modele.PeutFermer();
    EXPECT_FALSE(f.Modele.BoutonLancerActif);
    EXPECT_EQ(f.Modele.TexteBoutonAnnuler, TexteModele("FicmcalcArreterCalcul"));
    f.Reponses.Script = {ReponseModeleOui};
    f.Modele.CliquerAnnuler();
    EXPECT_FALSE(f.Modele.Fermee);
  };
  f.Modele.CliquerLancer();
  EXPECT_TRUE(refuse);
  ASSERT_EQ(f.Lanceur.Chemins.size(), 1u);
  ASSERT_TRUE(f.Modele.Bilan);
  EXPECT_EQ(f.Modele.Bilan->Ecrits, 0u) << "stopped during run 1";
  EXPECT_EQ(f.Reponses.Questions.size(), 1u) << "no end message after an interruption";
  EXPECT_EQ(f.Application.Journal, "ESR");
  const TCritereMultiCalcul& demiHeure = CriteresMultiCalcul(f.Contexte).Critere(4);
  EXPECT_EQ(demiHeure.Debut, -f.Application.Options[4]) << "criterion 4: the box's state";
  EXPECT_EQ(demiHeure.Fin, demiHeure.Debut);
  EXPECT_TRUE(f.Modele.PeutFermer());
  EXPECT_TRUE(f.Modele.BoutonLancerActif);
  EXPECT_EQ(f.Modele.TexteBoutonAnnuler, TexteModele("FicmcalcFermer"));
  EXPECT_EQ(f.Modele.Jauge1.Valeur, 0);

  f.Lanceur.PendantLeCalcul = nullptr;
  f.Reponses.Questions.clear();
  f.Application.Existants.insert(f.Lanceur.Chemins[0]);
  f.Reponses.Script = {ReponseModeleOui};
  f.Modele.CliquerLancer();
  EXPECT_EQ(f.Modele.Bilan->Ecrits, 2u);
  ASSERT_EQ(f.Reponses.Questions.size(), 2u);
  EXPECT_EQ(f.Reponses.Questions[1], TexteModele("WinBouclCalcultermine"));
  f.Modele.CliquerAnnuler();
  EXPECT_TRUE(f.Modele.Fermee);
}

// Customised criteria open on the grid; the standard values bring back the standard ranges;
// with them the window opens on the information panel, which the first click takes away
// without changing a range and the title's help button brings back.
TEST(ModeleMultiCalcul, PanneauDInformationEtValeursStandard) {
  ModeleMultiFixture f;
  EXPECT_FALSE(f.Modele.InfoAffichee);
  EXPECT_EQ(f.Modele.TexteBtnDefault, TexteModele("FicMCalcValeursStandard"));
  f.Modele.CliquerDefaut();
  TCriteresMultiCalcul attendus = CriteresMultiCalcul(f.Contexte);
  attendus.InitialiserCriteresStandard(f.Application.Options, OptionsCalculParDefautPays());
  EXPECT_EQ(CriteresMultiCalcul(f.Contexte).Plages(), attendus.Plages());
  EXPECT_TRUE(f.Modele.CriteresModifies);
  EXPECT_EQ(f.Modele.LabValTotal, TexteNombreCalculs(NombreCalculsPrevus(attendus)));

  f.Modele.Cacher();
  f.Modele.Creer();
  f.Modele.Montrer();
  EXPECT_TRUE(f.Modele.InfoAffichee);
  f.Modele.CliquerDefaut();
  EXPECT_FALSE(f.Modele.InfoAffichee);
  EXPECT_EQ(CriteresMultiCalcul(f.Contexte).Plages(), attendus.Plages()) << "no range changed";
  f.Modele.CliquerRevenirAuTexte();
  EXPECT_TRUE(f.Modele.InfoAffichee);
  EXPECT_EQ(f.Modele.TexteBtnDefault, TexteModele("FicmcalcPersonnaliser"));
}

// The session's folder stays while the base's result file lies there; else the base's folder
// takes its place.
TEST(ModeleMultiCalcul, LeDossierDesResultats) {
  ModeleMultiFixture f;
  EXPECT_EQ(f.Application.Session, "/bases") << "no result file in /resultats/";
  EXPECT_EQ(f.Modele.CheminRepertoire, "/bases");
  f.Application.Session = "/resultats";
  f.Application.Existants.insert("/resultats/College.RES");
  f.Modele.Creer();
  f.Modele.Montrer();
  EXPECT_EQ(f.Application.Session, "/resultats");
  EXPECT_EQ(f.Modele.CheminRepertoire, "/resultats");
  EXPECT_EQ(f.Modele.NomFichier, "College.RES");
}
