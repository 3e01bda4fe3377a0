// The consultation modes' model over a recording base: the rows by feature, the buttons and
// edits of both modes, the cells and their dependent rows, and the validation (one transaction,
// passwords handed to the setters and never kept as text, rights read bounded, the second mode
// moved to the first, the reset asked by the first button applied only then).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/coursedialogs/models/ModesConsultation.h"

namespace brevanor {
namespace {

using R = TRangeeModeConsultation;

TFonctionnalitesModesConsultation mcTout() {
  TFonctionnalitesModesConsultation f;
  f.GestionAbsences = f.PrevisionServices = f.GestionConseils = f.GestionRencontre = f.GestionVSDesProfesseur =
      f.GestionEleves = true;
  return f;
}

// The mode defaults as the base gives them: mode 1 every flag but mail, mode 2 none; 1 week after.
TDroitsModeConsultation mcDefaut(int mode) {
  TDroitsModeConsultation d{};
  if (mode == 1)
    for (std::size_t o : {0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22, 24}) d[o] = 1;
  DefinirSemaines(d, OffsetSemainesApres, 1);
  return d;
}

// A base that keeps the records and the passwords' "hashes" (the text behind a mark) and
// records each call that writes.
class TBaseModesEssai : public IBaseModesConsultation {
 public:
  TDroitsModeConsultation Droits(int mode) override { return Stockes[mode - 1]; }
  TDroitsModeConsultation DroitsParDefaut(int mode) override { return ParDefaut[mode - 1]; }
  bool EcrireDroits(int mode, const TDroitsModeConsultation& d) override {
    if (Stockes[mode - 1] == d) return true;
    Appels.push_back("Droits" + std::to_string(mode));
    Stockes[mode - 1] = d;
    return !Refuser;
  }
  bool MotDePasseStocke(int mode) override { return !Hachages[mode - 1].empty(); }
  bool VerifierMotDePasse(int mode, std::string_view t) override {
    return !Hachages[mode - 1].empty() && Hachages[mode - 1] == "h:" + std::string(t);
  }
  bool EcrireMotDePasse(int mode, std::string_view t) override {
    const std::string h = t.empty() ? std::string() : "h:" + std::string(t);
    if (h != Hachages[mode - 1]) Appels.push_back("MotDePasse" + std::to_string(mode));
    Hachages[mode - 1] = h;
    return true;
  }
  bool CopierMotDePasse(int source, int vers) override {
    Appels.push_back("Copier" + std::to_string(source) + std::to_string(vers));
    Hachages[vers - 1] = Hachages[source - 1];
    return true;
  }
  bool DansTransaction(const std::function<bool()>& travail) override {
    ++Transactions;
    const auto droits = Stockes;
    const auto hachages = Hachages;
    if (travail()) return true;
    Stockes = droits;
    Hachages = hachages;
    return false;
  }

  std::array<TDroitsModeConsultation, 2> Stockes{mcDefaut(1), mcDefaut(2)};
  std::array<TDroitsModeConsultation, 2> ParDefaut{mcDefaut(1), mcDefaut(2)};
  std::array<std::string, 2> Hachages;
  std::vector<std::string> Appels;
  int Transactions = 0;
  bool Refuser = false;
};

class ModesConsultationTest : public ::testing::Test {
 protected:
  // A window's model prepared and filled, its messages recorded.
  std::unique_ptr<TModesConsultation> Ouvrir(TFonctionnalitesModesConsultation f = mcTout(), bool visible = true) {
    auto m = std::make_unique<TModesConsultation>(Base, f);
    m->SurMessage = [this](const std::string& cle) { Messages.push_back(cle); };
    m->Preparer(visible);
    m->Remplir();
    return m;
  }
  // A mode made complete with a password.
  static void Definir(TModesConsultation& m, int mode, const std::string& mdp) {
    m.CliquerBouton(mode);
    m.EntrerMotDePasse(mode);
    m.SaisirMotDePasse(mode, mdp);
    m.ValiderMotDePasse(mode);
    m.EntrerConfirmation(mode);
    m.SaisirConfirmation(mode, mdp);
    m.QuitterConfirmation(mode);
  }
  static int Ligne(const TModesConsultation& m, R r) {
    for (std::size_t i = 0; i < m.Lignes.size(); ++i)
      if (m.Lignes[i].Rangee == r) return static_cast<int>(i);
    return -1;
  }

  TBaseModesEssai Base;
  std::vector<std::string> Messages;
};

TEST_F(ModesConsultationTest, LesLignesSuiventLesFonctionnalites) {
  auto tout = Ouvrir();
  ASSERT_EQ(tout->Lignes.size(), 17u);
  EXPECT_EQ(tout->Lignes[Ligne(*tout, R::Absences)].Cle, "FicModeConsultAutoriserAbsences");
  EXPECT_EQ(tout->Lignes[Ligne(*tout, R::SemainesAvant)].Parent, Ligne(*tout, R::Absences));
  EXPECT_EQ(tout->Lignes[Ligne(*tout, R::Services)].Parent, Ligne(*tout, R::DonneesZOK));
  EXPECT_EQ(tout->Lignes[Ligne(*tout, R::Conseils)].Parent, -1);

  auto rien = Ouvrir(TFonctionnalitesModesConsultation{});
  EXPECT_EQ(rien->Lignes[Ligne(*rien, R::Absences)].Cle, "FicModeConsultAutoriserZok");
  for (R absente : {R::MotifAbsence, R::AbsencesParProf, R::DonneesPersoEleve, R::PreRentree, R::VSProf, R::Rencontres})
    EXPECT_EQ(Ligne(*rien, absente), -1) << static_cast<int>(absente);
  EXPECT_EQ(rien->Lignes.size(), 11u);
  EXPECT_TRUE(rien->Lignes[Ligne(*rien, R::SemainesApres)].Nombre);
}

TEST_F(ModesConsultationTest, UneBaseSansModeSOuvreSansModeEtLaValidationNeChangeRien) {
  auto m = Ouvrir();
  EXPECT_FALSE(m->Etats[0].Active);
  EXPECT_FALSE(m->Etats[1].Active);
  EXPECT_TRUE(m->Controles[0].BoutonActif);
  EXPECT_FALSE(m->Controles[1].BoutonActif);
  EXPECT_EQ(m->Controles[0].CleBouton, "FicModeConsultActiverMode1");
  EXPECT_FALSE(m->PeutChanger(Ligne(*m, R::Services), 1));
  EXPECT_FALSE(m->MarqueVisible(Ligne(*m, R::Services), 1));
  ASSERT_TRUE(m->Valider());
  EXPECT_EQ(Base.Transactions, 1);
  EXPECT_TRUE(Base.Appels.empty());
}

TEST_F(ModesConsultationTest, LeSecondModeSuitUnPremierCompletEtNePrendPasLeMemeMotDePasse) {
  auto m = Ouvrir();
  m->CliquerBouton(2);  // disabled: nothing
  EXPECT_FALSE(m->Etats[1].Active);
  m->CliquerBouton(1);
  EXPECT_EQ(m->Focus, TFocusModeConsultation::MotDePasse1);
  EXPECT_EQ(m->Controles[0].CleBouton, "FicModeConsultDeactiver");
  EXPECT_EQ(m->Controles[0].SuffixeBouton, " n°1");
  m->ValiderMotDePasse(1);
  EXPECT_EQ(Messages, std::vector<std::string>{"FicModeConsultMotDePasseConsult"});
  m->SaisirMotDePasse(1, "alpha");
  EXPECT_EQ(m->Controles[0].MotDePasse, "ALPHA");
  EXPECT_TRUE(m->Controles[0].ConfirmationActive);
  EXPECT_FALSE(m->Controles[1].BoutonActif);
  m->ValiderMotDePasse(1);
  EXPECT_EQ(m->Focus, TFocusModeConsultation::Confirmation1);
  m->EntrerConfirmation(1);
  m->SaisirConfirmation(1, "ALPH");
  m->ValiderConfirmation(1);
  EXPECT_EQ(Messages.back(), "FicModeConsultPasseDiffConfirm");
  EXPECT_TRUE(m->Controles[0].Confirmation.empty());
  EXPECT_FALSE(m->Etats[0].Complet);
  m->SaisirConfirmation(1, "ALPHA");
  EXPECT_TRUE(m->Etats[0].Complet);
  m->QuitterConfirmation(1);
  EXPECT_FALSE(m->Controles[0].ConfirmationActive);
  EXPECT_TRUE(m->Controles[1].BoutonActif);
  EXPECT_TRUE(m->PeutChanger(Ligne(*m, R::Services), 1));
  EXPECT_TRUE(m->MarqueVisible(Ligne(*m, R::Services), 1));
  EXPECT_FALSE(m->PeutChanger(Ligne(*m, R::Services), 2));

  // The same password for mode 2 is refused and its edit emptied.
  m->CliquerBouton(2);
  m->EntrerMotDePasse(2);
  m->SaisirMotDePasse(2, "ALPHA");
  EXPECT_FALSE(m->Controles[1].ConfirmationActive);
  m->ValiderMotDePasse(2);
  EXPECT_EQ(Messages.back(), "FicModeConsultMotsDePassesConsult");
  EXPECT_TRUE(m->Controles[1].MotDePasse.empty());
  Definir(*m, 2, "BETA");
  EXPECT_FALSE(m->Etats[1].Active);  // the click switched it off again
  Definir(*m, 2, "BETA");
  EXPECT_TRUE(m->Etats[1].Complet);

  ASSERT_TRUE(m->Valider());
  EXPECT_EQ(Base.Hachages[0], "h:ALPHA");
  EXPECT_EQ(Base.Hachages[1], "h:BETA");

  // Opened again: both modes on and complete, their edits showing the mark, never a password;
  // a second password equal to the stored first one is found through the hash verify.
  Messages.clear();
  auto n = Ouvrir();
  EXPECT_TRUE(n->Etats[0].Complet);
  EXPECT_TRUE(n->Etats[1].Complet);
  EXPECT_EQ(n->Controles[0].MotDePasse, TModesConsultation::MarqueMotDePasse);
  EXPECT_EQ(n->Controles[1].Confirmation, TModesConsultation::MarqueMotDePasse);
  n->EntrerMotDePasse(2);
  n->SaisirMotDePasse(2, std::string(TModesConsultation::MarqueMotDePasse) + "alpha");
  EXPECT_EQ(n->Controles[1].MotDePasse, "ALPHA");
  n->ValiderMotDePasse(2);
  EXPECT_EQ(Messages, std::vector<std::string>{"FicModeConsultMotsDePassesConsult"});
  // Validated unchanged, the stored passwords stay as they are.
  Base.Appels.clear();
  auto o = Ouvrir();
  ASSERT_TRUE(o->Valider());
  EXPECT_TRUE(Base.Appels.empty());
}

TEST_F(ModesConsultationTest, DesactiverLePremierModeFaitDuSecondLePremier) {
  {
    auto m = Ouvrir();
    Definir(*m, 1, "UN");
    Definir(*m, 2, "DEUX");
    // Mode 2 grants meetings, absences and 5 weeks before.
    ASSERT_TRUE(m->CliquerCellule(Ligne(*m, R::Rencontres), 2));
    EXPECT_FALSE(m->PeutChanger(Ligne(*m, R::SemainesAvant), 2));
    ASSERT_TRUE(m->CliquerCellule(Ligne(*m, R::Absences), 2));
    ASSERT_TRUE(m->SaisirNombre(Ligne(*m, R::SemainesAvant), 2, "5"));
    ASSERT_TRUE(m->Valider());
  }
  const TDroitsModeConsultation mode2 = Base.Stockes[1];
  EXPECT_EQ(mode2[OffsetRencontres], 1);
  EXPECT_EQ(SemainesDe(mode2, OffsetSemainesAvant), 5);

  auto m = Ouvrir();
  EXPECT_FALSE(m->Controles[0].BoutonActif);  // a complete first mode
  m->EntrerMotDePasse(1);
  m->SaisirMotDePasse(1, "AUTRE");  // no longer complete
  ASSERT_TRUE(m->Controles[0].BoutonActif);
  m->CliquerBouton(1);
  EXPECT_FALSE(m->Etats[0].Active);
  EXPECT_TRUE(m->Etats[1].Complet);
  Base.Appels.clear();
  ASSERT_TRUE(m->Valider());
  EXPECT_EQ(Base.Hachages[0], "h:DEUX");
  EXPECT_TRUE(Base.Hachages[1].empty());
  EXPECT_EQ(Base.Stockes[0], mode2);
  // The first button asked for the reset: the mode left without password takes the first mode's
  // defaults, as the base gives them.
  EXPECT_EQ(Base.Stockes[1], mcDefaut(1));
  EXPECT_EQ(Base.Appels, (std::vector<std::string>{"Droits2", "Droits1", "Copier21", "MotDePasse2"}));
}

TEST_F(ModesConsultationTest, LesSemainesSontBorneesEtLesAbsencesCommandentLeursLignes) {
  auto m = Ouvrir();
  Definir(*m, 1, "UN");
  const int avant = Ligne(*m, R::SemainesAvant), apres = Ligne(*m, R::SemainesApres);
  struct Cas {
    const char* Texte;
    bool Lu;
    std::int32_t Attendu;
  };
  for (const Cas& c : {Cas{"60", true, 52}, Cas{"-3", true, 0}, Cas{"7  ", true, 7}, Cas{"x", false, 7}, Cas{"", false, 7}}) {
    EXPECT_EQ(m->SaisirNombre(apres, 1, c.Texte), c.Lu) << c.Texte;
    EXPECT_EQ(SemainesDe(m->Etats[0].Droits, OffsetSemainesApres), c.Attendu) << c.Texte;
    EXPECT_EQ(m->Lignes[apres].Modes[0].Nombre, c.Attendu) << c.Texte;
  }
  EXPECT_FALSE(m->CliquerCellule(avant, 1));  // a number cell opens its entry instead

  const int absences = Ligne(*m, R::Absences), motifs = Ligne(*m, R::MotifAbsence),
            parProf = Ligne(*m, R::AbsencesParProf), volumes = Ligne(*m, R::VolumesHoraires);
  ASSERT_TRUE(m->Lignes[absences].Modes[0].Coche);
  ASSERT_TRUE(m->CliquerCellule(absences, 1));
  for (int l : {avant, apres, motifs, parProf, volumes}) {
    EXPECT_FALSE(m->Lignes[l].Modes[0].Active) << l;
    EXPECT_FALSE(m->PeutChanger(l, 1)) << l;
  }
  // The dependent rows applied themselves: their rights went with the absences'.
  EXPECT_EQ(m->Etats[0].Droits[OffsetMotifAbsence], 0);
  EXPECT_EQ(m->Etats[0].Droits[OffsetVolumesHoraires], 0);
  EXPECT_FALSE(m->MarqueVisible(motifs, 1));
  ASSERT_TRUE(m->CliquerCellule(absences, 1));
  EXPECT_TRUE(m->PeutChanger(avant, 1));
  EXPECT_TRUE(m->PeutChanger(motifs, 1));
  EXPECT_FALSE(m->MarqueVisible(motifs, 1));

  ASSERT_TRUE(m->Valider());
  EXPECT_EQ(SemainesDe(Base.Stockes[0], OffsetSemainesApres), 7);
  EXPECT_EQ(Base.Stockes[0][OffsetMotifAbsence], 0);
}

TEST_F(ModesConsultationTest, LesDroitsLusSontBornes) {
  TDroitsModeConsultation lu = mcDefaut(1);
  DefinirSemaines(lu, OffsetSemainesAvant, 99);
  DefinirSemaines(lu, OffsetSemainesApres, -4);
  lu[OffsetRencontres] = 7;
  lu[10] = 9;  // a padding
  Base.Stockes[0] = lu;
  auto m = Ouvrir();
  EXPECT_EQ(SemainesDe(m->Etats[0].Droits, OffsetSemainesAvant), 52);
  EXPECT_EQ(SemainesDe(m->Etats[0].Droits, OffsetSemainesApres), 0);
  EXPECT_EQ(m->Etats[0].Droits[OffsetRencontres], 1);
  EXPECT_EQ(m->Etats[0].Droits[10], 0);
  // Not stored by the window: the base's record is left as it is.
  ASSERT_TRUE(m->Valider());
  EXPECT_EQ(Base.Stockes[0], lu);
}

TEST_F(ModesConsultationTest, LePremierBoutonNeChangeLesDroitsQuALaValidation) {
  DefinirSemaines(Base.Stockes[0], OffsetSemainesAvant, 3);
  const auto avant = Base.Stockes;
  {
    // Activated then left: cancelled, nothing changes.
    auto m = Ouvrir();
    m->CliquerBouton(1);
    m->SaisirMotDePasse(1, "UN");
  }
  EXPECT_EQ(Base.Stockes, avant);
  EXPECT_TRUE(Base.Appels.empty());

  // Validated with the first mode not complete: it is stored without password, at the base's
  // defaults (those of its features: no councils here).
  TFonctionnalitesModesConsultation f = mcTout();
  f.GestionConseils = false;
  Base.ParDefaut[0][OffsetConseils] = 0;
  auto m = Ouvrir(f);
  m->CliquerBouton(1);
  m->SaisirMotDePasse(1, "UN");
  ASSERT_TRUE(m->Valider());
  EXPECT_TRUE(Base.Hachages[0].empty());
  EXPECT_EQ(Base.Stockes[0], Base.ParDefaut[0]);
  EXPECT_EQ(Base.Stockes[0][OffsetConseils], 0);
}

TEST_F(ModesConsultationTest, UnRefusAnnuleToutEtSeSignale) {
  auto m = Ouvrir();
  Definir(*m, 1, "UN");
  ASSERT_TRUE(m->CliquerCellule(Ligne(*m, R::Services), 1));
  Base.Refuser = true;
  EXPECT_FALSE(m->Valider());
  EXPECT_EQ(Messages.back(), "FicModeConsultEnregistrementRefuse");
  EXPECT_TRUE(Base.Hachages[0].empty());
  EXPECT_EQ(Base.Stockes[0], mcDefaut(1));
}

TEST_F(ModesConsultationTest, SansMotsDePasseLesDeuxModesSontActifsEtComplets) {
  auto m = Ouvrir(mcTout(), false);
  EXPECT_TRUE(m->Etats[0].Complet && m->Etats[1].Complet);
  EXPECT_TRUE(m->PeutChanger(Ligne(*m, R::Services), 2));
  ASSERT_TRUE(m->CliquerCellule(Ligne(*m, R::Services), 2));
  ASSERT_TRUE(m->Valider());
  EXPECT_EQ(Base.Stockes[1][OffsetServices], 1);
  EXPECT_EQ(Base.Appels, std::vector<std::string>{"Droits2"});
}

}  // namespace
}  // namespace brevanor
