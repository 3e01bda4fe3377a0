// The guardian sheets' rules without windows, on a school built through the product's orders
// with guardians made by their orders: the reference lists, the identity frame (lines, the
// identity of another guardian refused with one notice, homonyms identified and linked, the
// copies from the other guardian, a refused save), the view (toggles and their hints, the
// name line, the edit state and its single deferred test) and the multiple selection (common
// values, "Tel quel", the SMS box applied in one transaction).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "model/administration/ListesLibellees.h"
#include "ui/sheets/students/models/CadreIdentiteResponsable.h"
#include "ui/sheets/students/models/ReferencesResponsable.h"
#include "ui/sheets/students/models/VisualisationResponsable.h"
#include "ui/sheets/students/models/EcoleResponsables.h"

namespace brevanor::test {
namespace {

// The protected base opens the school's helpers and fields to the bodies of the tests. The school
// is mounted and taken down around each test, so guardians made by one test are not there for the
// next.
class CadresResponsableTest : public ::testing::Test, protected TEcoleResponsables {
 protected:
  void SetUp() override { MonterResponsables(); }
  void TearDown() override { DemonterResponsables(); }
};

TEST_F(CadresResponsableTest, ReferencesBeginWithTheirNoneItemExceptTheCivilities) {
  const std::uint32_t mere = Article(GenreLienParente, "Mère");
  const std::uint32_t cadre = Article(GenreProfession, "Cadre");
  struct Cas {
    const TDescriptionReferenceResponsable& Genre;
    const char* Aucun;  // nil: no none item
    std::uint32_t Present;
  };
  // A Present of 0 skips the search for an article, as for the situations, of which this test
  // creates none. The professions and kinships must show the article just made, and the civilities
  // the one fetched by the fixture.
  const Cas cas[] = {{ReferenceSituation, "Aucune", 0},
                     {ReferenceProfession, "Aucune", cadre},
                     {ReferenceLienParente, "Aucun", mere},
                     {ReferenceCivilite, nullptr, madame}};
  for (const Cas& c : cas) {
    const TListeGenre items = ItemsReferenceResponsable(c.Genre, base);
    ASSERT_FALSE(items.empty());
    if (c.Aucun != nullptr) {
      // The none item is recognised by its number 0 and must come first.
      EXPECT_EQ(items.front(), (std::pair<std::string, std::uint32_t>{c.Aucun, 0}));
    } else {
      // The civilities have no none item, so an entry numbered 0 at any place would be wrong.
      for (const auto& [texte, numero] : items) EXPECT_NE(numero, 0u) << texte;
    }
    if (c.Present != 0)
      EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.second == c.Present; }));
  }
  // With nothing selected, a civility falls back on the base's own CiviliteVide, while a situation
  // falls back on 0, the number of its none item.
  EXPECT_EQ(ReferenceCivilite.SansSelection(base), CiviliteVide(base));
  EXPECT_EQ(ReferenceSituation.SansSelection(base), 0u);
  TypeCivilite nouvelle;
  EcrireTexteCourt(&nouvelle.Libelle, 5, "Dr");
  std::uint32_t n = 0;
  ASSERT_TRUE(CreerCiviliteResponsable(base, nouvelle, n, 0));
  // Civilite looks the label up before creating anything, so it finds the "Dr" just stored and n
  // must be that record's number.
  EXPECT_EQ(n, Civilite("Dr"));
}

TEST_F(CadresResponsableTest, IdentityLinesFollowTheStudentAndTheSettings) {
  const std::uint32_t eleve = Eleve("MARTIN", "Léa Marie");
  const std::uint32_t r1 = Responsable("MARTIN", "Anne", "3 rue des Lilas");
  TInfosAffResp infos(base);
  // The last argument is the guardian's rank for the student: 0 gives "premier responsable" in the
  // title below, and 1 gives "deuxième".
  infos.InitialiserPourEleve(r1, eleve, 0);
  {
    // Alone for the student: no copy, no separate meetings.
    TModeleIdentiteResponsable m(base);
    m.Charger(&infos, false);
    EXPECT_TRUE(m.Lignes.AvecEleve);
    EXPECT_FALSE(m.Lignes.CopiesActives);
    EXPECT_FALSE(m.Lignes.RencontresSeparees);
    EXPECT_TRUE(m.Lignes.Destinataire);
    EXPECT_FALSE(m.Lignes.NomEnListe);
    EXPECT_EQ(m.Titre(), "Identité du premier responsable de Léa MARTIN");
  }
  // A second guardian, new, copying the first: name, address, home telephone.
  TInfosAffResp second(base);
  second.InitialiserPourEleve(TAccesResponsables::NumeroVide(), eleve, 1);
  // No link is stored in this test. The first guardian is written into the link held in memory,
  // which gives Charger a guardian to copy from.
  second.Lien.Responsable1 = r1;
  // The setting is turned off before Charger, because the lines are worked out there. The copies
  // are then offered while the separate meetings stay hidden.
  servicesResp.Rencontre = false;
  TModeleIdentiteResponsable m(base);
  m.Charger(&second, true);
  EXPECT_TRUE(m.Lignes.CopiesActives);
  EXPECT_FALSE(m.Lignes.Destinataire);
  EXPECT_FALSE(m.Lignes.RencontresSeparees);
  EXPECT_TRUE(m.Lignes.NomEnListe);
  EXPECT_FALSE(m.Lignes.PrenomsEnListe);
  // These values were never typed: Charger, called with true, took them from the first guardian.
  EXPECT_EQ(second.GetNom(), "MARTIN");
  EXPECT_EQ(second.GetAdresse1(), "3 rue des Lilas");
  EXPECT_EQ(m.Titre(), "Identité du deuxième responsable de Léa MARTIN");
  // The name choices: every guardian's, without repeats.
  (void)Responsable("martin", "Paul");
  // Paul was created after Charger, so the choices have to be rebuilt. "martin" and "MARTIN" count
  // as one name and the first spelling stays, while both first names are listed.
  m.AjusterLignes(true);
  EXPECT_EQ(m.ChoixNoms, std::vector<std::string>{"MARTIN"});
  EXPECT_EQ(m.ChoixPrenoms, (std::vector<std::string>{"Anne", "Paul"}));
  // Without student: none of the student's lines.
  TInfosAffResp seul(base);
  seul.Initialiser(r1);
  TModeleIdentiteResponsable sansEleve(base);
  sansEleve.Charger(&seul, false);
  EXPECT_FALSE(sansEleve.Lignes.AvecEleve);
  // Without a student the title names the guardian, family name first. With one it names the
  // student, first name first.
  EXPECT_EQ(sansEleve.Titre(), "Identité de MARTIN Anne");
}

TEST_F(CadresResponsableTest, RenamingIntoAnotherGuardianIsRefusedWithOneNotice) {
  // Neither guardian is given a civility, so both receive the default, madame. That is why madame
  // collides with Marc DURAND below and monsieur does not.
  const std::uint32_t a = Responsable("DUPONT", "Jean", "1 rue");
  (void)Responsable("DURAND", "Marc", "2 rue");
  TInfosAffResp infos(base);
  infos.Initialiser(a);
  TModeleIdentiteResponsable m(base);
  m.Charger(&infos, false);
  bool active = false;
  // The hook is set after Charger, so active starts false and records only the changes caused by
  // the identity tests.
  m.Validation.SurChangement = [&](bool v) { active = v; };
  // Emptied so that the comparison further down counts only the notices of these calls.
  Messages.clear();
  // Another civility is another identity.
  EXPECT_FALSE(m.TesterIdentite("DURAND", "Marc", "2 rue", monsieur));
  EXPECT_TRUE(m.SaisieValide);
  EXPECT_TRUE(active);
  // Name, first names and first line compared without case.
  EXPECT_TRUE(m.TesterIdentite("durand", "marc", "2 RUE", madame));
  // The true returned above means that a notice has just been shown. Whether the entry may be
  // stored is read from SaisieValide, which also drives the validation button.
  EXPECT_FALSE(m.SaisieValide);
  EXPECT_FALSE(active);
  // The same refused identity returns false this time, yet the button stays off. A false result
  // must therefore not be taken for an accepted entry.
  EXPECT_FALSE(m.TesterIdentite("DURAND", "Marc", "2 rue", madame)) << "the notice shows once";
  EXPECT_FALSE(active);
  // One different first name is enough to leave the collision: the entry is valid again and the
  // button comes back.
  EXPECT_FALSE(m.TesterIdentite("DURAND", "Marcel", "2 rue", madame));
  EXPECT_TRUE(m.SaisieValide);
  EXPECT_TRUE(active);
  EXPECT_EQ(Messages, std::vector<std::string>{
                          "Pour remplacer le responsable, supprimez-le puis créez un nouveau responsable."});
  // Its own identity is no other guardian's.
  EXPECT_FALSE(m.TesterIdentite("DUPONT", "Jean", "1 rue", madame));
  EXPECT_TRUE(m.SaisieValide);
}

TEST_F(CadresResponsableTest, AHomonymChosenIsLinkedAndNoneIsCreated) {
  const std::uint32_t eleve = Eleve("PETIT", "Noé");
  const std::uint32_t existant = Responsable("BERNARD", "Lucie", "5 place");
  (void)Responsable("BERNARD", "Luc", "6 place");
  Sauver();
  TInfosAffResp infos(base);
  // An empty guardian number with a student means a new guardian, here of rank 0.
  infos.InitialiserPourEleve(TAccesResponsables::NumeroVide(), eleve, 0);
  TModeleIdentiteResponsable m(base);
  m.Charger(&infos, false);
  // Without homonym: the first names become a choice, no window.
  EXPECT_TRUE(m.ProposerResponsable("MOREAU", "", madame));
  EXPECT_TRUE(m.SansHomonyme);
  EXPECT_TRUE(m.Lignes.PrenomsEnListe);
  EXPECT_TRUE(servicesResp.Identifications.empty());
  // Homonyms of the name: the window on them; the guardian chosen replaces the new one.
  servicesResp.Choix = existant;
  EXPECT_TRUE(m.ProposerResponsable("bernard", "", madame));
  EXPECT_FALSE(m.SansHomonyme);
  // The window was opened once, with the name as typed and no first names, hence "bernard/". The
  // call for MOREAU left no entry.
  EXPECT_EQ(servicesResp.Identifications, std::vector<std::string>{"bernard/"});
  // Lucie and Luc are both offered, since the name is compared without case and the empty first
  // names exclude nobody.
  EXPECT_EQ(servicesResp.Homonymes.size(), 2u);
  // The infos now point to the stored guardian, so saving will link this record instead of making
  // another.
  EXPECT_EQ(infos.Numero, existant);
  EXPECT_FALSE(m.Lignes.NomEnListe);
  EXPECT_FALSE(m.ProposerResponsable("BERNARD", "Lucie", madame)) << "no proposal for an existing guardian";
  // Counted just before the save: an equal count afterwards shows that the guardian was reused,
  // and the link read next shows that the save did its work.
  const std::uint32_t avant = TAccesResponsables::Nombre(base);
  ASSERT_TRUE(m.Enregistrer()) << infos.MessageErreur;
  EXPECT_EQ(TAccesResponsables::Nombre(base), avant);
  TypeResponsablesEleve lien;
  // PourEleve returns the link's number and fills lien. The empty number would mean that the
  // student has no link, and lien could not be relied on.
  ASSERT_NE(TResponsablesEleve::PourEleve(base, eleve, &lien), TResponsablesEleve::NumeroVide());
  EXPECT_EQ(lien.Responsable1, existant);
}

TEST_F(CadresResponsableTest, AGuardianWithoutNameIsNotStoredAndTheMessageShows) {
  Sauver();
  TInfosAffResp infos(base);
  infos.Initialiser(TAccesResponsables::NumeroVide());
  TModeleIdentiteResponsable m(base);
  m.Charger(&infos, false);
  // Nom is left empty on purpose: the first name and the civility are given, so the missing name
  // alone causes the refusal.
  TSaisieResponsable s;
  s.Prenoms = "Jean";
  s.Civilite = madame;
  m.LireControles(s);
  Messages.clear();
  EXPECT_FALSE(m.Enregistrer());
  // A fatal check, because the next line reads the first message. The text is then searched for,
  // not compared whole, so words around it do not matter.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find("Vous devez saisir au moins le nom et le prénom du responsable."), std::string::npos);
  EXPECT_EQ(infos.GetPrenoms(), "Jean") << "the values typed stay for the dialog";
  AttendreBaseInchangee();
}

TEST_F(CadresResponsableTest, ViewTogglesAndTheirHints) {
  const std::uint32_t eleve = Eleve("MARTIN", "Léa");
  const std::uint32_t mere = Article(GenreLienParente, "Mère");
  // Neither an address nor a mobile, so both toggles of this guardian must be inactive, each with
  // the hint naming what is missing.
  const std::uint32_t sans = Responsable("MARTIN", "Anne", "", "");
  const std::uint32_t avec = Responsable("MARTIN", "Paul", "4 rue", "0601020304", monsieur, [](TypeResponsable& a) {
    a.AvecSMS = 1;
    a.NbEnfantsACharge = 3;
  });
  // Lier marks only the first guardian as summoned. The second one's meeting toggle is therefore
  // usable but not pressed below, until the test presses it.
  Lier(eleve, sans, avec);
  TModeleVisualisationResponsable premier(base, nullptr, 0);
  premier.Charger(sans, eleve);
  TAffichageResponsable a = premier.Afficher();
  EXPECT_FALSE(a.SMS.Actif);
  EXPECT_EQ(a.SMS.Hint, "Envoi de SMS impossible, aucun numéro de téléphone portable saisi");
  EXPECT_TRUE(a.Rencontre.Visible);
  // The link summons this guardian, but without a postal address the toggle stays visible and
  // cannot be used.
  EXPECT_FALSE(a.Rencontre.Actif);
  EXPECT_EQ(a.Rencontre.Hint, "Envoi des courriers liés aux rencontres impossible, aucune adresse postale saisie");
  EXPECT_FALSE(a.PanneauEnfants);
  EXPECT_FALSE(a.PanneauProfession);

  TModeleVisualisationResponsable second(base, nullptr, 1);
  second.Charger(avec, eleve);
  // The kinship is set on the loaded infos, and Afficher must show it in brackets after the name
  // without another Charger.
  second.Infos->SetLienParente(mere);
  a = second.Afficher();
  EXPECT_EQ(a.Nom, "M. MARTIN Paul (Mère)");
  EXPECT_TRUE(a.SMS.Enfonce);
  EXPECT_EQ(a.SMS.Hint, "Envoi de SMS autorisé");
  EXPECT_TRUE(a.Rencontre.Actif);
  EXPECT_FALSE(a.Rencontre.Enfonce);
  EXPECT_EQ(a.Rencontre.Hint, "Envoi des courriers liés aux rencontres interdit");
  EXPECT_EQ(a.EnfantsACharge, "3 enfants à charge");
  EXPECT_TRUE(a.Enfants2ndDegre.empty());
  EXPECT_TRUE(a.PanneauEnfants);

  // The toggles store at once; nothing in consultation.
  second.Charger(avec, eleve);
  // The argument tells whether the sheet is in consultation. With false the toggle is stored at
  // once: Responsable2Convoque goes from 0 to 1, and the SMS mark below from 1 to 0.
  EXPECT_TRUE(second.BasculerRencontre(false));
  TypeResponsablesEleve lien;
  TResponsablesEleve::PourEleve(base, eleve, &lien);
  EXPECT_EQ(lien.Responsable2Convoque, 1u);
  EXPECT_TRUE(second.BasculerSMS(false));
  EXPECT_EQ(Lire(avec).AvecSMS, 0u);
  EXPECT_FALSE(second.Afficher().SMS.Enfonce);
  // The two toggles have modified the base. Saving here gives a new reference, so the check that
  // follows concerns only the call made in consultation.
  Sauver();
  EXPECT_FALSE(second.BasculerSMS(true));
  AttendreBaseInchangee();

  // Without student: no meeting-letters toggle.
  TModeleVisualisationResponsable seul(base, nullptr, 0);
  seul.Charger(avec, 0);
  EXPECT_FALSE(seul.Afficher().Rencontre.Visible);
  EXPECT_EQ(seul.Afficher().Nom, "M. MARTIN Paul");
  // The empty guardian shows nothing.
  seul.Charger(TAccesResponsables::NumeroVide(), 0);
  EXPECT_TRUE(seul.Afficher().Vide);
  EXPECT_TRUE(seul.Afficher().Nom.empty());
}

TEST_F(CadresResponsableTest, ViewEditStateAndItsSingleDeferredTest) {
  const std::uint32_t r = Responsable("ROUX", "Eve", "1 rue", "0611111111");
  TModeleVisualisationResponsable m(base, nullptr, 0);
  m.Charger(r, 0);
  // No mail-merge action: a second test asked once, the hooks off.
  TEditionResponsable e = m.Edition(false, false);
  EXPECT_TRUE(e.Edition);
  // The first argument is the consultation mark and the second says that the deferred test has
  // already run. With no action found, the first call asks for another try, and the call with true
  // does not, which keeps the test from repeating for ever.
  EXPECT_TRUE(e.Reessayer);
  EXPECT_FALSE(e.SMS);
  EXPECT_FALSE(e.Enveloppe);
  EXPECT_FALSE(m.Edition(false, true).Reessayer);
  EXPECT_FALSE(m.Edition(true, false).Edition);
  // With the actions in school-life mode.
  servicesResp.ActionSMS = servicesResp.ActionCourrier = true;
  servicesResp.VieScolaire = true;
  e = m.Edition(false, false);
  EXPECT_FALSE(e.Reessayer);
  EXPECT_TRUE(e.SMS);
  EXPECT_EQ(e.HintSMS, "Envoyer un SMS");
  EXPECT_TRUE(e.Enveloppe);
  EXPECT_EQ(e.HintEnveloppe, "Envoyer un courrier");
  // The SMS setting counts as much as the action: with the action still there, turning the setting
  // off removes the button.
  servicesResp.SMS = false;
  EXPECT_FALSE(m.Edition(false, false).SMS);
  m.EnvoyerSMS();
  m.EcrireCourrier();
  // The model sends nothing itself. It presses the main window's buttons by name, and the fake
  // keeps them in the order of the calls.
  EXPECT_EQ(servicesResp.Boutons, (std::vector<std::string>{"BtnSMS", "BtnCourrier"}));
}

TEST_F(CadresResponsableTest, MultipleSelectionCommonValuesAndTelQuel) {
  const std::uint32_t cadre = Article(GenreProfession, "Cadre");
  const std::uint32_t ouvrier = Article(GenreProfession, "Ouvrier");
  const std::uint32_t a = Responsable("A", "a", "1", "", 0, [&](TypeResponsable& r) { r.Profession = cadre; });
  const std::uint32_t b = Responsable("B", "b", "1", "", 0, [&](TypeResponsable& r) { r.Profession = ouvrier; });
  // Saved after the guardians are made, so that choosing "Tel quel" can be compared with this
  // state.
  Sauver();
  TModeleMultiResponsables m(base);
  m.Actualiser({a, b});
  // The two professions differ, so the list rests on "Tel quel", item 0. Item 1 is the none item
  // and the articles start at 2, hence the check that k is above 1.
  EXPECT_EQ(m.Professions.Index, 0);
  EXPECT_EQ(m.Professions.Items[0].first, "Tel quel");
  EXPECT_EQ(m.Professions.Items[1], (std::pair<std::string, std::uint32_t>{"Aucune", 0}));
  EXPECT_EQ(m.Situations.Index, 1) << "the same none situation";
  // "Tel quel" keeps each guardian's own value: the choice returns false and no order reaches the
  // base.
  EXPECT_FALSE(m.ChoisirProfession(0));
  AttendreBaseInchangee();
  // The position is searched by number, so the test does not depend on the order of the labels.
  int k = 0;
  for (std::size_t i = 0; i < m.Professions.Items.size(); ++i)
    if (m.Professions.Items[i].second == ouvrier) k = static_cast<int>(i);
  ASSERT_GT(k, 1);
  EXPECT_TRUE(m.ChoisirProfession(k));
  EXPECT_EQ(Lire(a).Profession, ouvrier);
  EXPECT_EQ(Lire(b).Profession, ouvrier);
  EXPECT_EQ(m.Professions.Index, k);
  // Unlike item 0, item 1 is a real choice: it stores 0 in both records, which then becomes their
  // common value.
  EXPECT_TRUE(m.ChoisirProfession(1));
  EXPECT_EQ(Lire(a).Profession, 0u);
  EXPECT_EQ(m.Professions.Index, 1);
}

TEST_F(CadresResponsableTest, MultipleSelectionSMSCountsThoseWithoutMobile) {
  const auto avecSMS = [](TypeResponsable& r) { r.AvecSMS = 1; };
  // A has a mobile and accepts SMS, B and C have a mobile and refuse, D and E have none. One
  // acceptance out of five makes the values differ, so the box starts grey, state 2.
  std::vector<std::uint32_t> selection = {
      Responsable("A", "a", "1", "0600000001", 0, avecSMS), Responsable("B", "b", "1", "0600000002"),
      Responsable("C", "c", "1", "0600000003"), Responsable("D", "d", "1", ""), Responsable("E", "e", "1", "")};
  TModeleMultiResponsables m(base);
  m.Actualiser(selection);
  EXPECT_TRUE(m.CaseSMS.GrisAutorise);
  EXPECT_EQ(m.CaseSMS.Etat, 2);
  Messages.clear();
  // Accepting applies only to those with a mobile: B and C join A, which makes 3, and the 2 others
  // are counted in the message.
  EXPECT_TRUE(m.AppliquerSMS(1));
  int acceptent = 0;
  for (const std::uint32_t n : selection) acceptent += Lire(n).AvecSMS != 0 ? 1 : 0;
  EXPECT_EQ(acceptent, 3);
  EXPECT_EQ(Messages, std::vector<std::string>{"2 responsable(s) n'ont pas de portable"});
  EXPECT_TRUE(m.CaseSMS.GrisAutorise) << "the two without mobile still refuse";
  EXPECT_EQ(m.CaseSMS.Etat, 2);
  // The model keeps the two guardians left out, not just their number.
  EXPECT_EQ(m.Handle.SansSMS.size(), 2u);
  // Refusing needs no mobile, so all five end at 0 and the box leaves the grey state.
  EXPECT_TRUE(m.AppliquerSMS(0));
  for (const std::uint32_t n : selection) EXPECT_EQ(Lire(n).AvecSMS, 0u);
  EXPECT_EQ(m.CaseSMS.Etat, 0);
}

}  // namespace
}  // namespace brevanor::test
