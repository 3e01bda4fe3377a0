// The guardian and staff displays' rules without windows, on a school built through the
// product's orders with students and guardians made by their orders: what the guardian display
// shows for none, one or several guardians, the lines of a student's row, the students of
// several guardians listed once each in display order; the staff copy, its name and function
// lines, its SMS toggle, and the SMS box over a selection applied in one transaction.
#include <gtest/gtest.h>

#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "platform/Dates.h"
#include "ui/sheets/students/models/AffichagesResponsable.h"
#include "ui/sheets/students/models/EcolePersonnels.h"
#include "ui/sheets/students/models/Personnels.h"

namespace brevanor::test {
namespace {

// The helpers and state used below without qualification (Eleve, Responsable, Personnel, Lire,
// base, servicesPers, Messages) are inherited from TEcolePersonnels. Google Test builds a new
// fixture object for each test, and MonterPersonnels runs before the body, so tests must not rely
// on people created by another one.
class AffichagesPersonnelsTest : public ::testing::Test, protected TEcolePersonnels {
 protected:
  void SetUp() override { MonterPersonnels(); }
  void TearDown() override { DemonterPersonnels(); }
  // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
  // calling test goes on with the setting unchanged.
  void GererEleves(bool oui) { ASSERT_TRUE(ReglageReussi(SetGestionEleves(contexte, base->Infos(), oui))); }
  // Expected dates are formatted with the same regional short format as the platform gives, so the
  // row tests do not depend on one fixed date layout.
  static std::string DateCourte(double d) {
    return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, d);
  }
};

TEST_F(AffichagesPersonnelsTest, GuardianDisplayFollowsTheSelection) {
  const std::uint32_t e1 = Eleve("ROUX", "Lou"), e2 = Eleve("ABEL", "Max");
  const std::uint32_t eve = Responsable("ROUX", "Eve"), paul = Responsable("ROUX", "Paul", "2 rue", "", monsieur);
  // Eve is first guardian of e1 and second of e2. The expected order {e1, e2} therefore follows
  // the guardian's rank and not the names, since ABEL (e2) would sort before ROUX (e1).
  Lier(e1, eve, paul);
  Lier(e2, paul, eve);
  GererEleves(false);
  TAffichageInfosResponsable a = AffichageInfosResponsable(base, {});
  EXPECT_EQ(a.Etat, TEtatAffichageResponsable::Aucun);
  EXPECT_EQ(a.Message, "Sélectionnez un responsable");
  EXPECT_TRUE(a.Titre.empty());
  EXPECT_EQ(a.Nombre, 0);
  EXPECT_TRUE(a.Eleves.empty());
  EXPECT_TRUE(a.PanneauMessage);
  EXPECT_FALSE(a.PanneauEleves) << "students not managed";
  GererEleves(true);
  EXPECT_TRUE(AffichageInfosResponsable(base, {}).PanneauEleves);

  a = AffichageInfosResponsable(base, {eve});
  EXPECT_EQ(a.Etat, TEtatAffichageResponsable::Un);
  EXPECT_EQ(a.Responsable, eve);
  EXPECT_TRUE(a.Message.empty());
  EXPECT_EQ(a.Titre, "Mme ROUX Eve");
  EXPECT_EQ(a.Nombre, 1);
  EXPECT_EQ(a.Eleves, (std::vector<std::uint32_t>{e1, e2})) << "first guardian of, then second guardian of";
  EXPECT_TRUE(a.PanneauMessage && a.PanneauEleves);

  // Students are still managed at this point, so the hidden student panel and the empty list come
  // from the selection of two, not from the setting.
  a = AffichageInfosResponsable(base, {eve, paul});
  EXPECT_EQ(a.Etat, TEtatAffichageResponsable::Plusieurs);
  EXPECT_EQ(a.Nombre, 2);
  EXPECT_EQ(a.Mot, "responsables");
  EXPECT_FALSE(a.PanneauMessage) << "the multiple-selection panel instead";
  EXPECT_FALSE(a.PanneauEleves);
  EXPECT_TRUE(a.Eleves.empty());
}

TEST_F(AffichagesPersonnelsTest, StudentRowsShowOnlyTheLinesTheyHave) {
  const double naissance = platform::EncoderDate(2010, 5, 3);
  const std::uint32_t lea = EleveComplet("MARTIN", "Léa Anne", naissance, true, true, "123456789AB");
  MettreEnClasse(lea, 0);
  const std::uint32_t hugo = EleveComplet("DUPONT", "Hugo", naissance, false, false, "");
  // The class name is read back from the base instead of being written here. It must not be empty,
  // or the "Classe : " line expected for Léa could not be told from the one shown for a student
  // without class.
  const std::string classe = TAccesClasses::GetNom(base, ecole.Classes.at(0));
  ASSERT_FALSE(classe.empty());
  // The same student reads differently in the two displays: here only the first of the first names
  // is kept, before the family name ("Léa MARTIN"), while the students display gives "MARTIN Léa
  // Anne".
  EXPECT_EQ(LignesEleveDeResponsable(base, lea),
            (std::vector<std::string>{"Léa MARTIN", "Née le " + DateCourte(naissance), "Classe : " + classe,
                                      "Redoublante", "N° 123456789AB"}));
  EXPECT_EQ(LignesEleveDeResponsable(base, hugo),
            (std::vector<std::string>{"Hugo DUPONT", "Né le " + DateCourte(naissance)}))
      << "without class, repeat or national number: two lines";
  EXPECT_TRUE(LignesEleveDeResponsable(base, 999).empty());
  // The students display: five lines, empty values kept as their labels.
  EXPECT_EQ(LignesElevesDesResponsables(base, lea),
            (std::vector<std::string>{"MARTIN Léa Anne", "Né(e) le : " + DateCourte(naissance), "Classe : " + classe,
                                      "N° : 123456789AB", "Redoublant(e)"}));
  const std::vector<std::string> h = LignesElevesDesResponsables(base, hugo);
  // The size is asserted before indexing, because a shorter list would make the h[2] to h[4] reads
  // go out of bounds.
  ASSERT_EQ(h.size(), 5u);
  EXPECT_EQ(h[2], "Classe : ");
  EXPECT_EQ(h[3], "N° : ");
  EXPECT_TRUE(h[4].empty());
  // Below the last row there is no student.
  EXPECT_EQ(EleveDeLigne({lea, hugo}, 1), hugo);
  // Two students occupy rows 0 and 1, so 2 is the first index past the end. It gives 0, the value
  // for no student, as does a negative row.
  EXPECT_EQ(EleveDeLigne({lea, hugo}, 2), 0u);
  EXPECT_EQ(EleveDeLigne({lea, hugo}, -1), 0u);
}

TEST_F(AffichagesPersonnelsTest, StudentsOfSeveralGuardiansAreListedOnceInDisplayOrder) {
  // Zoé is created and linked before Ana, so the expected {ana, zoe} can come only from sorting
  // the result, not from the order of creation.
  const std::uint32_t zoe = Eleve("ZOLA", "Zoé"), ana = Eleve("ABEL", "Ana"), max = Eleve("MARC", "Max");
  const std::uint32_t eve = Responsable("ROUX", "Eve"), paul = Responsable("ROUX", "Paul");
  const std::uint32_t autre = Responsable("BLANC", "Luc");
  Lier(zoe, eve, paul);  // both selected guardians: listed once
  Lier(ana, paul, 0);
  Lier(max, autre, 0);  // not a selected guardian's
  EXPECT_EQ(ElevesDesResponsables(base, {eve, paul}), (std::vector<std::uint32_t>{ana, zoe}));
  // Neither the order of the guardians nor one given twice changes the result.
  EXPECT_EQ(ElevesDesResponsables(base, {paul, eve, paul}), (std::vector<std::uint32_t>{ana, zoe}));
  EXPECT_TRUE(ElevesDesResponsables(base, {}).empty());
}

TEST_F(AffichagesPersonnelsTest, PresidentShowsNoFunctionLineAnOtherParticipantDoes) {
  // The president is given a function text too, so the empty function line below shows that the
  // kind hides it, not that there was none to show.
  const std::uint32_t p = Personnel("DURAND", "Anne", "", false, "ignorée");
  const std::uint32_t o = Personnel("PETIT", "Marc", "0600000001", true, "Infirmier");
  TInfosAffPersonnel president(base);
  // Personnel receives no kind; the one passed to Definir decides whether the member is read as a
  // president or as another participant.
  ASSERT_TRUE(president.Definir(GenrePersonnelPresident, p));
  EXPECT_FALSE(president.Autre);
  TAffichagePersonnel a = AffichagePersonnel(president);
  EXPECT_EQ(a.Nom, "Mme Anne DURAND");
  EXPECT_TRUE(a.Fonction.empty());
  EXPECT_FALSE(a.SMS.Actif) << "no mobile";
  EXPECT_EQ(a.SMS.Hint, "Envoi de SMS impossible, aucun numéro de téléphone portable saisi");
  TInfosAffPersonnel autre(base);
  ASSERT_TRUE(autre.Definir(GenrePersonnelAutre, o));
  a = AffichagePersonnel(autre);
  EXPECT_EQ(a.Fonction, "Infirmier");
  EXPECT_TRUE(a.SMS.Actif && a.SMS.Enfonce);
  EXPECT_EQ(a.SMS.Hint, "Envoi de SMS autorisé");
  // A member that does not exist reads empty.
  TInfosAffPersonnel absent(base);
  EXPECT_FALSE(absent.Definir(GenrePersonnelAutre, 999));
  EXPECT_TRUE(absent.Fiche.Nom.empty());
}

TEST_F(AffichagesPersonnelsTest, TheSMSToggleSavesAndAnEditIsCutToTheFields) {
  const std::uint32_t o = Personnel("PETIT", "Marc", "0600000001", false, "Infirmier");
  TInfosAffPersonnel infos(base);
  ASSERT_TRUE(infos.Definir(GenrePersonnelAutre, o));
  EXPECT_FALSE(BasculerSMSPersonnel(infos, true)) << "nothing in consultation";
  EXPECT_FALSE(Lire(o).AvecSMS);
  EXPECT_TRUE(BasculerSMSPersonnel(infos, false));
  EXPECT_TRUE(Lire(o).AvecSMS);
  // Both the stored record and the copy held by infos must change, otherwise the display would go
  // on showing the old state after a successful save.
  EXPECT_TRUE(infos.Fiche.AvecSMS);
  EXPECT_EQ(servicesPers.Actualisations, 1) << "the staff list refreshed";
  TModeleEditionPersonnel edition;
  // The edition model works through this pointer: Enregistrer puts the saved values in infos.Fiche
  // and a refusal's text in infos.Refus, so infos must outlive it.
  edition.Infos = &infos;
  TFichePersonnel saisie = infos.Fiche;
  // The 35 letters must stay above LargeurNomPersonnel, or nothing would be cut and the check on
  // the name would prove nothing.
  saisie.Nom = std::string(35, 'N');
  saisie.Prenom = "Marc-Émile";
  saisie.Fonction = "changée";
  ASSERT_TRUE(edition.Enregistrer(saisie));
  EXPECT_EQ(infos.Fiche.Nom, std::string(LargeurNomPersonnel, 'N'));
  EXPECT_EQ(infos.Fiche.Fonction, "Infirmier") << "the function is not edited here";
  const TypeResponsable lu = Lire(o);
  EXPECT_EQ(LireTexteCourt(&lu.Prenoms), "Marc-Émile");
  // A refused save keeps the refusal's text and shows it.
  servicesPers.RefuserAutres = true;
  EXPECT_FALSE(edition.Enregistrer(saisie));
  EXPECT_EQ(infos.Refus, "Refusé");
  ASSERT_FALSE(Messages.empty());
  EXPECT_EQ(Messages.back(), "Refusé");
}

TEST_F(AffichagesPersonnelsTest, CheckingTheBoxSetsThoseWithAMobileAndReportsTheOthers) {
  // Five members: one accepting SMS, two with a mobile who refuse, two without a mobile.
  const std::uint32_t a = Personnel("A", "a", "0600000001", true), b = Personnel("B", "b", "0600000002", false),
                      c = Personnel("C", "c", "0600000003", false), d = Personnel("D", "d", "", false),
                      e = Personnel("E", "e", "", false);
  const std::vector<std::uint32_t> selection{
      ElementPersonnel(GenrePersonnelAutre, a), ElementPersonnel(GenrePersonnelPresident, b),
      ElementPersonnel(GenrePersonnelAutre, c), ElementPersonnel(GenrePersonnelPresident, d),
      ElementPersonnel(GenrePersonnelAutre, e)};
  THandleMultiSelIdentPersonnel handle(base);
  handle.Charger(selection);
  // Charger splits the selection by the stored SMS flag, not by the mobile: a alone goes to
  // AvecSMS, and b, c, d and e to SansSMS. With both lists filled the box is grey, state 2.
  EXPECT_EQ(handle.AvecSMS.size(), 1u);
  EXPECT_EQ(handle.SansSMS.size(), 4u);
  const auto etat = handle.EtatCaseACocher();
  EXPECT_TRUE(etat.GrisAutorise);
  EXPECT_EQ(etat.Etat, 2);
  // Grey leaves everyone as they were, sending nothing.
  Sauver();
  EXPECT_TRUE(handle.Appliquer(2));
  EXPECT_TRUE(servicesPers.Tableaux.empty());
  // This compares with the state kept by Sauver, which therefore has to run just before the action
  // under test.
  AttendreBaseInchangee();
  // Checked: three members accept SMS, the two without a mobile are reported.
  EXPECT_TRUE(handle.Appliquer(1));
  // One order is sent per kind. Member a already accepts SMS and is sent again with c, b goes
  // alone with the presidents, and d and e appear in neither order.
  ASSERT_EQ(servicesPers.Tableaux.size(), 2u);
  EXPECT_TRUE(servicesPers.Tableaux[0].Autre) << "other participants first";
  EXPECT_EQ(servicesPers.Tableaux[0].Numeros, (std::vector<std::uint32_t>{a, c}));
  EXPECT_EQ(servicesPers.Tableaux[1].Numeros, (std::vector<std::uint32_t>{b}));
  EXPECT_EQ(handle.SansPortable, 2u);
  for (const std::uint32_t n : {a, b, c}) EXPECT_TRUE(Lire(n).AvecSMS) << n;
  for (const std::uint32_t n : {d, e}) EXPECT_FALSE(Lire(n).AvecSMS) << n;
  ASSERT_FALSE(Messages.empty());
  EXPECT_EQ(Messages.back(), "2 personnel(s) n'ont pas de portable");
  // Reloaded: all who can accept do; unchecked sets them off.
  handle.Charger(selection);
  // The lists date from the last Charger, so the selection is loaded again to see what Appliquer
  // stored: a, b and c now accept, d and e still do not.
  EXPECT_EQ(handle.AvecSMS.size(), 3u);
  EXPECT_TRUE(handle.Appliquer(0));
  for (const std::uint32_t n : {a, b, c, d, e}) EXPECT_FALSE(Lire(n).AvecSMS) << n;
}

TEST_F(AffichagesPersonnelsTest, ARefusedKindTakesTheOtherKindBackAndLeavesTheBaseAsSaved) {
  const std::uint32_t a = Personnel("A", "a", "0600000001", false), b = Personnel("B", "b", "0600000002", false);
  THandleMultiSelIdentPersonnel handle(base);
  handle.Charger({ElementPersonnel(GenrePersonnelAutre, a), ElementPersonnel(GenrePersonnelPresident, b)});
  Sauver();
  servicesPers.RefuserPresidents = true;  // refused after the other participants' order ran
  EXPECT_FALSE(handle.Appliquer(1));
  // Two recorded orders show that the other participants' one was sent before the refusal, so the
  // flag of a reads false below because it was undone, not because it was never sent.
  EXPECT_EQ(servicesPers.Tableaux.size(), 2u);
  EXPECT_FALSE(Lire(a).AvecSMS) << "the first order taken back";
  EXPECT_EQ(servicesPers.Actualisations, 0);
  ASSERT_FALSE(Messages.empty());
  EXPECT_EQ(Messages.back(), "Refusé");
  AttendreBaseInchangee();
}

TEST_F(AffichagesPersonnelsTest, StaffDisplayFollowsTheSelection) {
  const std::uint32_t o = Personnel("PETIT", "Marc", "0600000001", true, "Infirmier");
  const std::uint32_t p = Personnel("DURAND", "Anne", "", false);
  TInfosAffPersonnel infos(base);
  THandleMultiSelIdentPersonnel handle(base);
  // infos and handle are filled by the call: a single member is loaded into infos, several into
  // handle. That is why the checks below read them as well as the returned display.
  TAffichageInfosPersonnel a = AffichageInfosPersonnel({}, infos, handle);
  EXPECT_TRUE(a.MonoSel);
  EXPECT_FALSE(a.Cadre);
  EXPECT_EQ(a.Message, "Sélectionnez un personnel");
  EXPECT_TRUE(a.Titre.empty());
  EXPECT_EQ(a.Nombre, 0);
  a = AffichageInfosPersonnel({ElementPersonnel(GenrePersonnelPresident, p)}, infos, handle);
  EXPECT_TRUE(a.MonoSel && a.Cadre);
  EXPECT_FALSE(infos.Autre);
  EXPECT_EQ(infos.Numero, p);
  EXPECT_EQ(a.Titre, "Mme Anne DURAND");
  EXPECT_TRUE(a.Message.empty());
  a = AffichageInfosPersonnel({ElementPersonnel(2, p), ElementPersonnel(GenrePersonnelAutre, o)}, infos, handle);
  EXPECT_FALSE(a.MonoSel);
  EXPECT_EQ(a.Nombre, 2);
  EXPECT_EQ(a.Mot, "personnels");
  // Member p has SMS off and o has it on, so p is the only entry of SansSMS and front() is the
  // element built with kind 2.
  EXPECT_FALSE(handle.SansSMS.front()->Autre) << "any kind but 4 is a president";
  // The widths by display size, a size outside taken as the nearest.
  const int attendues[] = {280, 280, 360, 370, 380, 390, 500, 500, 500};
  for (int t = 0; t <= 8; ++t) EXPECT_EQ(LargeurAffichageInfosPersonnel(t), attendues[t]) << t;
  // An element keeps only the low 16 bits of the number: 0x12345 comes back as 0x2345, so a number
  // above 0xFFFF would not survive the round trip.
  EXPECT_EQ(NumeroDElementPersonnel(ElementPersonnel(4, 0x12345)), 0x2345u);
  EXPECT_EQ(GenreDElementPersonnel(ElementPersonnel(4, 7)), 4);
}

}  // namespace
}  // namespace brevanor::test
