// The consultation rights and the settings of a base in consultation: the records' defaults
// to the byte, the setters (an order for the base's records, none for a copy or an unchanged
// value), the order's request form, and a base opened for consultation refusing the settings
// orders and its save.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "app/application/BaseApplication.h"
#include "app/application/ControleBaseAvecParametres.h"
#include "app/application/DroitsConsultation.h"
#include "common/ReglagesTemporaires.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "platform/Flux.h"

namespace brevanor::test {
namespace {

std::vector<std::uint8_t> droitsOctets(const DroitsConsultation& d) {
  std::vector<std::uint8_t> o(DroitsConsultation::Taille);
  std::memcpy(o.data(), &d, o.size());
  return o;
}

class DroitsConsultationBase : public ::testing::Test {
 protected:
  void SetUp() override {
    base = static_cast<TNetBaseZoK*>(contexte.BaseParNumero(0));
    base->CreerBase(Chemin(), {}, nullptr);
    contexte.DefinirNumeroBaseCourante(0);
    TResultat* r = base->Enregistrer();
    ASSERT_TRUE(r == nullptr || !r->EstErreur());
    ASSERT_FALSE(base->GetModifiee());
  }
  std::string Chemin() const { return (reglages.Dossier() / "droits.ZOK").string(); }
  std::vector<char> Fichier() const {
    std::ifstream f(Chemin(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseApplication};
  TNetBaseZoK* base = nullptr;
};

TEST(DroitsConsultation, LesDefautsSontExactsALOctet) {
  // Bytes 0-8, before (12-15), after (16-19), 20-24, paddings zero; the councils (byte 1) and
  // the absences (bytes 5 to 7) of mode 1 with their features only.
  const std::vector<std::uint8_t> mode1 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0,
                                           1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0};
  struct Cas {
    TFonctionnalitesDroits Fonctionnalites;
    std::uint8_t Conseils, Absences;
  };
  for (const Cas c : {Cas{{true, true}, 1, 1}, Cas{{false, false}, 0, 0}, Cas{{true, false}, 1, 0},
                      Cas{{false, true}, 0, 1}}) {
    std::vector<std::uint8_t> attendu = mode1;
    attendu[1] = c.Conseils;
    attendu[5] = attendu[6] = attendu[7] = c.Absences;
    EXPECT_EQ(droitsOctets(DroitsConsultationParDefaut(1, c.Fonctionnalites)), attendu)
        << int(c.Conseils) << int(c.Absences);
  }
  const std::vector<std::uint8_t> mode2 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<std::uint8_t> niveau0 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0,
                                             1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0};
  const std::vector<std::uint8_t> niveau3 = {1, 1, 1, 1, 1, 1, 1, 1, 1,  0, 0, 0, 52, 0, 0, 0,
                                             52, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0};
  EXPECT_EQ(droitsOctets(DroitsConsultationParDefaut(2, {true, true})), mode2);
  EXPECT_EQ(droitsOctets(DroitsConsultationParDefaut(2, {})), mode2);
  EXPECT_EQ(droitsOctets(DroitsConsultationDuNiveau(0)), niveau0);
  EXPECT_EQ(droitsOctets(DroitsConsultationDuNiveau(3)), niveau3);
}

TEST_F(DroitsConsultationBase, UnReglageDeLaBasePasseParUnOrdreEtUneCopieChangeSeule) {
  ASSERT_EQ(ReglerDroitsConsultation(contexte, 0, false), nullptr);
  TDroitsConsultationBase& droits = DroitsConsultationDe(contexte, 0);

  // The same value: no order, the base stays unmodified.
  ASSERT_EQ(AutoriserRencontres(contexte, droits.Mode2, false), nullptr);
  EXPECT_FALSE(base->GetModifiee());

  // A window's copy changes alone, and no order runs.
  DroitsConsultation copie = droits.Mode2;
  ASSERT_EQ(AutoriserRencontres(contexte, copie, true), nullptr);
  ASSERT_EQ(SemainesAvant(contexte, copie, 4), nullptr);
  EXPECT_EQ(copie.AutoriserRencontres, 1);
  EXPECT_EQ(copie.SemainesAvant, 4);
  EXPECT_EQ(droits.Mode2, DroitsConsultationParDefaut(contexte, 2));
  EXPECT_FALSE(base->GetModifiee());

  // The base's record: through the order, which marks the base modified.
  ASSERT_EQ(AutoriserRencontres(contexte, droits.Mode2, true), nullptr);
  EXPECT_EQ(droits.Mode2.AutoriserRencontres, 1);
  EXPECT_EQ(droits.Mode1, DroitsConsultationParDefaut(contexte, 1));
  EXPECT_TRUE(base->GetModifiee());

  // The whole record at once, onto the mode 1 record.
  ASSERT_EQ(AppliquerDroitsConsultation(contexte, droits.Mode1, DroitsConsultationDuNiveau(3)), nullptr);
  EXPECT_EQ(droits.Mode1, DroitsConsultationDuNiveau(3));
  EXPECT_EQ(droits.Mode2.AutoriserRencontres, 1);

  // Back to the defaults through the orders, on the base named even when another is current.
  contexte.DefinirNumeroBaseCourante(5);
  ASSERT_EQ(ReglerDroitsConsultation(contexte, 0, true), nullptr);
  EXPECT_EQ(contexte.NumeroBaseCourante(), 5);
  contexte.DefinirNumeroBaseCourante(0);
  EXPECT_EQ(droits.Mode1, DroitsConsultationParDefaut(contexte, 1));
  EXPECT_EQ(droits.Mode2, DroitsConsultationParDefaut(contexte, 2));
}

// A base that keeps no record of its own takes the defaults under the features the application
// answers, as a reset does and as the consultation modes window offers them.
TEST_F(DroitsConsultationBase, LesDroitsDUneNouvelleBaseSuiventLesFonctionnalites) {
  struct Cas {
    const char* Actives;  // the keys of the features on, separated by blanks
    std::uint8_t Conseils, Absences;
  };
  for (const Cas c : {Cas{"", 0, 0}, Cas{"GestionAbsences", 0, 1}, Cas{"GestionConseils GestionAbsences", 1, 1},
                      Cas{"GestionConseils", 1, 0}}) {
    TContexteApplication autre{&CreerBaseApplication};
    InstallerFonctionnalitesDroits(autre, [actives = std::string(c.Actives)](std::string_view cle) {
      return (" " + actives + " ").find(" " + std::string(cle) + " ") != std::string::npos;
    });
    auto* nouvelle = static_cast<TNetBaseZoK*>(autre.BaseParNumero(0));
    const std::string nom = "nouvelle" + std::to_string(c.Conseils * 2 + c.Absences) + ".ZOK";
    nouvelle->CreerBase((reglages.Dossier() / nom).string(), {}, nullptr);
    autre.DefinirNumeroBaseCourante(0);
    TResultat* r = nouvelle->Enregistrer();
    ASSERT_TRUE(r == nullptr || !r->EstErreur());
    const DroitsConsultation lus = DroitsConsultationSession(autre, 0);
    EXPECT_EQ(lus.AutoriserConseils, c.Conseils) << c.Actives;
    EXPECT_EQ(lus.AutoriserAbsences, c.Absences) << c.Actives;
    EXPECT_EQ(lus.MotifAbsence, c.Absences) << c.Actives;
    EXPECT_EQ(lus.AbsencesParProf, c.Absences) << c.Actives;
    EXPECT_EQ(lus.AutoriserPreRentree, 1);
    EXPECT_EQ(DroitsConsultationDe(autre, 0).Mode2, DroitsConsultationParDefaut(2, {}));
    const DroitsConsultation fenetre = DroitsConsultationParDefaut(autre, 1);
    EXPECT_EQ(lus, fenetre) << c.Actives;
    // A reset through the orders writes the same record.
    TDroitsConsultationBase& droits = DroitsConsultationDe(autre, 0);
    ASSERT_EQ(AppliquerDroitsConsultation(autre, droits.Mode1, DroitsConsultationDuNiveau(3)), nullptr);
    ASSERT_EQ(ReglerDroitsConsultation(autre, 0, true), nullptr);
    EXPECT_EQ(DroitsConsultationDe(autre, 0).Mode1, fenetre) << c.Actives;
  }
}

TEST_F(DroitsConsultationBase, LesDroitsLusDUneBaseSontBornes) {
  DroitsConsultation stocke = DroitsConsultationParDefaut(1, {true, true});
  stocke.AutoriserConseils = 7;
  stocke.VolumesHoraires = 255;
  stocke.SemainesAvant = 60;
  stocke.SemainesApres = -3;
  DefinirBlocReglages(base->Infos(), ProprietaireBlocReglages::ConsultationMode1, droitsOctets(stocke));
  const DroitsConsultation lu = DroitsConsultationSession(contexte, 0);
  EXPECT_EQ(lu.AutoriserConseils, 1);
  EXPECT_EQ(lu.VolumesHoraires, 1);
  EXPECT_EQ(lu.SemainesAvant, 52);
  EXPECT_EQ(lu.SemainesApres, 0);
  EXPECT_EQ(lu.AutoriserPreRentree, stocke.AutoriserPreRentree);
}

TEST_F(DroitsConsultationBase, LaRequeteDeLOrdrePorteLesVingtHuitOctetsEtLeMode) {
  TPossede<TOrdreModifierFonctionnalitesConsultSurModele> ordre =
      CreerPossede<TOrdreModifierFonctionnalitesConsultSurModele>(&contexte, DroitsConsultationDuNiveau(3), true);
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  TFSModeRequete::ClasseStatique().Ecrire(ordre.get(), f.get());
  const std::vector<std::uint8_t> requete = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  ASSERT_GE(requete.size(), DroitsConsultation::Taille);
  EXPECT_TRUE(std::equal(requete.end() - DroitsConsultation::Taille, requete.end(),
                         droitsOctets(DroitsConsultationDuNiveau(3)).begin()));

  for (std::size_t coupe : {requete.size(), requete.size() - 1}) {
    TPossede<TOrdreModifierFonctionnalitesConsultSurModele> lu =
        CreerPossede<TOrdreModifierFonctionnalitesConsultSurModele>();
    auto l = CreerPossede<TFormatterOrdres>(
        new platform::TFluxMemoire(std::vector<std::uint8_t>(requete.begin(), requete.begin() + coupe)), &contexte,
        true);
    if (coupe < requete.size()) {
      EXPECT_ANY_THROW(TFSModeRequete::Lire(lu.get(), l.get()));
      continue;
    }
    TFSModeRequete::Lire(lu.get(), l.get());
    EXPECT_EQ(lu->Droits, DroitsConsultationDuNiveau(3));
    EXPECT_TRUE(lu->GetMode1());
  }
}

TEST_F(DroitsConsultationBase, EnConsultationLesOrdresDeReglageSontRefusesEtLEnregistrementEchoue) {
  std::int32_t mode = 2;
  InstallerRequeteModeAcces(contexte, [&] { return mode; });
  const std::uint8_t ouverture = base->GetModeOuverture();
  base->DefinirModeOuverture(GOF_LectureSeule);
  const std::vector<char> avant = Fichier();

  TDroitsConsultationBase& droits = DroitsConsultationDe(contexte, 0);
  TResultat* refus = AutoriserImpression(contexte, droits.Mode2, true);
  ASSERT_NE(refus, nullptr);
  EXPECT_TRUE(refus->EstErreur());
  EXPECT_EQ(droits.Mode2.AutoriserImpression, 0);

  // The save fails at the settings record and leaves the file as it was.
  bool echec = false;
  try {
    TResultat* r = base->EcrireFichiers(nullptr);
    echec = r != nullptr && r->EstErreur();
  } catch (const EExceptionEcritureFichier&) {
    echec = true;
  }
  EXPECT_TRUE(echec);
  EXPECT_EQ(Fichier(), avant);

  // In the normal mode the same control writes them.
  mode = 1;
  base->DefinirModeOuverture(ouverture);
  TResultat* r = base->EcrireFichiers(nullptr);
  EXPECT_TRUE(r == nullptr || !r->EstErreur());
}

TEST(DroitsConsultation, LesMotifsDAbsenceNeSontRefusesQuEnConsultationSansLeDroit) {
  DroitsConsultation avec, sans;
  avec.MotifAbsence = 1;
  EXPECT_TRUE(DroitVoirMotifsAbsence(false, sans));
  EXPECT_TRUE(DroitVoirMotifsAbsence(false, avec));
  EXPECT_TRUE(DroitVoirMotifsAbsence(true, avec));
  EXPECT_FALSE(DroitVoirMotifsAbsence(true, sans));
}


}  // namespace
}  // namespace brevanor::test
