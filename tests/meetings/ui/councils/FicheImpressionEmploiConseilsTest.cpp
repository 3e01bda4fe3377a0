// The council planning print dialog over a base with a current session: its refusal without
// one, the resource choice and the layouts of each definition, painted, and a participant's
// planning printed to a PDF file read back with pdftotext.
#include "meetings/ui/councils/FicheImpressionEmploiConseils.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/CibleMailConseils.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "print/framework/CiblesRapport.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/CiblePublicationHTML.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "kernel/Traduire.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "ui/kit/controls/PagesSkin.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/timetables/CoursDansGrilleProgramme.h"
#include "print/timetables/ImprimableConseils.h"
#include "print/timetables/OptionsEmploi.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// The session as the council printable reads it: one council on Monday's steps 2 and 3.
class SessionHiver : public ISessionConseilsImp {
 public:
  std::string Nom() const override { return "Hiver"; }
  std::uint32_t Valeur() const override { return Numero; }
  double PremiereDate() const override { return Debut; }
  std::uint32_t PlacesParJour() const override { return 8; }
  double Horaire(std::uint32_t place, std::uint8_t position) const override { return (8.0 + place + position) / 24; }
  std::vector<TConseilImp> Conseils() const override {
    TConseilImp c;
    c.Cours = 1, c.Place = 2, c.Duree = 2, c.Etat = 1;
    c.NomPresident = "Dupont";
    c.Classes = {"6A"};
    return {c};
  }
  bool Participe(const TConseilImp&, const TParticipantListeConseil&) const override { return true; }
  std::uint32_t Numero = 0;
  double Debut = 0;
};

// The sender of the test: the mails it was handed, whether their files were there, and the
// printable versions' contents as they were sent.
struct EnvoiEnregistre : IEnvoiEmailEmploi {
  std::vector<TMessageEmailImp> Envoyes;
  bool PiecesPresentes = true;
  std::vector<std::string> ContenusDocuments, CheminsDocuments;
  bool Envoyer(const std::vector<TMessageEmailImp>& messages) override {
    for (const TMessageEmailImp& m : messages) {
      for (const std::string& p : m.Images) PiecesPresentes = PiecesPresentes && std::filesystem::is_regular_file(p);
      for (const auto& [chemin, nom] : m.Documents) {
        CheminsDocuments.push_back(chemin);
        std::ifstream f(chemin, std::ios::binary);
        ContenusDocuments.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
      }
    }
    Envoyes.insert(Envoyes.end(), messages.begin(), messages.end());
    return true;
  }
};

class FicheImpressionEmploiConseilsTest : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-planning-conseils", essai::DescriptionPetiteEcole(), 2);
    Fichier = Dossier / "planning.pdf";
    Services = std::make_unique<TServicesRapportListeZOK>(Imprimante, nullptr, TPreferencesImpression{});
    EnvironnementImpression().PreparerServices(*Services);
    // The file dialog answers the file, or raises while the test asks for it.
    Services->DialoguePDF = [this](const TDemandeFichierPDF&) -> std::optional<std::string> {
      if (PendantPDF) PendantPDF();
      return Fichier.string();
    };
  }
  void TearDown() override {
    Fiche.reset();
    Services.reset();
    essai::EssaiDialoguesListes::TearDown();
  }
  // A session of three days from a Monday, made current.
  void CreerSession() {
    const TGrilleSemaine g = GrilleDeBase(Base);
    double lundi = std::floor(g.DebutAnnee) + 14;
    while (platform::JourDeLaSemaine(lundi) != 2) lundi += 1;
    TResultatParCode* r = nullptr;
    const TValeursSessionConseil v{.DateDebut = lundi, .DateFin = lundi + 2, .PlaceRelativeAZoZ = 0,
                                   .PlacesParSequence = 2, .DureeParJour = 8, .JoursDansSession = 3,
                                   .PlacesDansSession = 24};
    ASSERT_TRUE(CreerSessionConseil(Base, "Hiver", v, &r, 0, &Session.Numero)) << (r != nullptr ? r->Message() : "");
    delete r;
    Session.Debut = lundi;
    ContexteSessionsConseil(Base).SessionConseilCourante = Session.Numero;
  }
  void Ouvrir(bool general, bool html, std::vector<TParticipantListeConseil> participants,
              std::vector<std::uint32_t> selection = {}) {
    TEnvironnementImpressionConseils e;
    e.Grille.Base = Base;
    e.Grille.Contexte = &Impression;
    e.Grille.Services = Services.get();
    e.Grille.Sac = Sac.get();
    e.General = general, e.Html = html;
    e.GenreAffichage = GenreAffichage;
    e.Participants = std::move(participants);
    e.LignesSelectionnees = std::move(selection);
    e.Envoi = &Envoi;
    e.DossierPublication = [this] { return (Dossier / "site").string(); };
    e.Imprimante = &Imprimante;
    e.Message = [this](const std::string& t) { Messages.push_back(t); };
    e.ChoisirDestinataires = [this](TOptionsCibleEmailZOK&) { return ++Destinataires, !AnnulerDestinataires; };
    e.Session = [this](TNetBase*, std::uint32_t) { return std::make_unique<SessionHiver>(Session); };
    Fiche = std::make_unique<TFicheImpressionEmploiConseils>(std::move(e));
    if (Fiche->MessageImpressionImpossible.empty()) Fiche->show();
  }
  // The PDF target, all plannings in one document.
  void VersUnPDF() {
    Fiche->FrameCible->SetCible(CiblePlanningPDF);
    Fiche->FrameCible->AfficherCible();
    auto* pdf = dynamic_cast<TCibleRapportPDF*>(Fiche->Cibles().GetCible(CiblePlanningPDF));
    ASSERT_NE(pdf, nullptr);
    pdf->OptionsPDF().UnDocumentParRessource = false;
    Fiche->Modele().Valeurs.CibleCourante = CiblePlanningPDF;
  }
  static std::vector<TParticipantListeConseil> DeuxProfesseurs() {
    return {{"Martin", "Paul", "M.", "", 0, 1}, {"Durand", "Anne", "Mme", "", 0, 2}};
  }
  static int Sombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 110;
    return n;
  }

  SessionHiver Session;
  EnvoiEnregistre Envoi;
  std::vector<std::string> Messages;
  int Destinataires = 0;  // the recipients dialogs shown
  std::uint8_t GenreAffichage = 2;  // the display's resource genre
  bool AnnulerDestinataires = false;
  std::unique_ptr<TServicesRapportListeZOK> Services;
  std::function<void()> PendantPDF;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
  std::unique_ptr<TFicheImpressionEmploiConseils> Fiche;
};

TEST_F(FicheImpressionEmploiConseilsTest, WithoutACurrentSessionTheNoDataMessageShowsInstead) {
  Ouvrir(true, false, {});
  EXPECT_EQ(Fiche->MessageImpressionImpossible, TraduitCadreImpression("WinImpressionAucuneDonneeAImprimer").toStdString());
  EXPECT_FALSE(Fiche->MessageImpressionImpossible.empty());
}

TEST_F(FicheImpressionEmploiConseilsTest, EachDefinitionOffersItsChoicesTargetsAndLayouts) {
  CreerSession();
  struct Cas {
    bool general, html;
    bool choixVisible;
    int dispositions;
    bool pdf, imprimante;
  };
  for (const Cas& k : {Cas{true, false, false, 8, true, true}, Cas{false, false, true, 8, true, true},
                       Cas{true, true, false, 1, false, false}}) {
    SCOPED_TRACE(testing::Message() << "general " << k.general << " html " << k.html);
    Ouvrir(k.general, k.html, DeuxProfesseurs());
    ASSERT_TRUE(Fiche->MessageImpressionImpossible.empty());
    EXPECT_EQ(Fiche->GroupBoxChoixDonnees->isVisibleTo(Fiche.get()), k.choixVisible);
    EXPECT_EQ(Fiche->ComboBoxDisposition->count(), k.dispositions);
    const std::vector<std::uint8_t> cibles = Fiche->Modele().Cibles();
    // The general planning never offers the e-mail target.
    EXPECT_EQ(std::find(cibles.begin(), cibles.end(), CiblePlanningEmail) != cibles.end(), !k.general && !k.html);
    EXPECT_EQ(Fiche->Cibles().GetCible(CiblePlanningPDF) != nullptr, k.pdf);
    EXPECT_EQ(Fiche->Cibles().GetCible(CiblePlanningHTML) != nullptr, k.html);
    // No row selected: the dialog opens on "Tout" and keeps 2.
    EXPECT_EQ(Fiche->Modele().Valeurs.ChoixDonnees, 2);
    if (k.choixVisible) {
      EXPECT_TRUE(Fiche->RadioButtonTout->Checked());
      EXPECT_FALSE(Fiche->RadioButtonSelection->isEnabled());
    }
    // 1 x 1 disables the three layout boxes.
    for (TBVSkinCheckBox* c : {Fiche->CheckBoxRepeterMemeGrille, Fiche->CheckBoxSautPageChaqueRessource,
                               Fiche->CheckBoxMaximiserGrille})
      EXPECT_FALSE(c->isEnabled());
    if (k.html) {
      // Published: the session's description in the councils' folder of the site.
      Fiche->ApercuOuImprimer(false);
      EXPECT_EQ(TDossierPublication((Dossier / "site").string()).Descriptions(4).size(), 1u);
    }
    Fiche->close();
    Fiche.reset();
  }
}

TEST_F(FicheImpressionEmploiConseilsTest, LayoutsSwitchTheBoxesAndTheChoiceIsPainted) {
  CreerSession();
  Ouvrir(false, false, DeuxProfesseurs(), {2});
  EXPECT_EQ(Fiche->Modele().Valeurs.ChoixDonnees, 0);
  EXPECT_TRUE(Fiche->RadioButtonSelection->Checked());
  const QImage image = KitTest::Rendu(*Fiche, "impression-planning-conseils");
  // Both choices are enabled: their captions are painted dark.
  for (TBVSkinRadioButton* b : {Fiche->RadioButtonSelection, Fiche->RadioButtonTout}) {
    const QRect r(b->mapTo(Fiche.get(), QPoint(20, 2)), QSize(b->width() - 40, b->height() - 4));
    EXPECT_GT(Sombres(image, r), 10) << b->Caption().toStdString();
  }
  // 2 x 2 enables all three; repeating disables the page break and the maximising.
  Fiche->ChoisirDisposition(5);
  EXPECT_EQ(std::pair(Fiche->Modele().Valeurs.X, Fiche->Modele().Valeurs.Y), std::pair(2, 2));
  EXPECT_TRUE(Fiche->CheckBoxRepeterMemeGrille->isEnabled());
  EXPECT_TRUE(Fiche->CheckBoxSautPageChaqueRessource->isEnabled());
  Fiche->CheckBoxRepeterMemeGrille->Click();
  EXPECT_TRUE(Fiche->Modele().Valeurs.Repeter);
  EXPECT_FALSE(Fiche->CheckBoxSautPageChaqueRessource->isEnabled());
  EXPECT_FALSE(Fiche->CheckBoxMaximiserGrille->isEnabled());
  Fiche->ChoisirDisposition(0);
  EXPECT_FALSE(Fiche->CheckBoxRepeterMemeGrille->isEnabled());
  // The session's three days; a first date after the last moves the last.
  ASSERT_EQ(Fiche->ComboBoxJourDebut->count(), 3);
  EXPECT_EQ(Fiche->ComboBoxJourFin->currentIndex(), 2);
  Fiche->ComboBoxJourFin->setCurrentIndex(0);
  Fiche->ComboBoxJourDebut->setCurrentIndex(1);
  EXPECT_EQ(Fiche->ComboBoxJourFin->currentIndex(), 1);
  EXPECT_EQ(Fiche->Modele().DerniereDate, Session.Debut + 1);
  // The session's slots; a last slot before the first moves the first.
  const int creneaux = Fiche->ComboBoxHeureDebut->count();
  ASSERT_GE(creneaux, 2);
  ASSERT_EQ(Fiche->ComboBoxHeureFin->count(), creneaux);
  EXPECT_EQ(Fiche->ComboBoxHeureFin->currentIndex(), creneaux - 1);
  Fiche->ComboBoxHeureDebut->setCurrentIndex(1);
  Fiche->ComboBoxHeureFin->setCurrentIndex(0);
  EXPECT_EQ(Fiche->ComboBoxHeureDebut->currentIndex(), 0);
  EXPECT_EQ(Fiche->Modele().PremierCreneau, 0);
  EXPECT_EQ(Fiche->Modele().DernierCreneau, 0);
  (void)KitTest::Rendu(*Fiche->GroupBoxPlageAImprimer, "impression-planning-conseils-plages");
  // Closing keeps the values in the bag.
  Fiche->close();
  TModeleImpressionPlanningConseils relu(Base, false, false);
  relu.Lire(*Sac);
  EXPECT_TRUE(relu.Valeurs.Repeter);
}

// The boxes of the slots, days, empty grids, legend and colours carry their texts and set the
// printable's options; the report is titled for the council plannings.
TEST_F(FicheImpressionEmploiConseilsTest, TheGridOptionsBoxesAreCaptionedAndSetThePrintablesOptions) {
  CreerSession();
  for (const bool html : {false, true}) {
    SCOPED_TRACE(html);
    Ouvrir(false, html, DeuxProfesseurs());
    ASSERT_TRUE(Fiche->MessageImpressionImpossible.empty());
    EXPECT_EQ(Fiche->Rapport().Options().TitreRapport, TraduireOuCle("WinEmailEmploi_RS_PlanningConseil"));
    const std::pair<QString, const char*> textes[] = {
        {Fiche->CheckBoxPlagesUtiles->Caption(), "FicImpressionEmploiConseilsPlagesSansCours"},
        {Fiche->CBMaximiserJours->Caption(), "FicImpressionEmploiConseilsMaximiserJours"},
        {Fiche->CheckBoxGrillesSansCours->Caption(), "FicImpressionEmploiConseilsIgnorerGrillesSansCours"},
        {Fiche->GBLegende->Caption().trimmed(), "FicImpressionEmploiConseilsLegende"},
        {Fiche->FramePresentation->GroupeCouleurs->Caption().trimmed(), "FicImpressionEmploiConseilsCouleurDesCours"}};
    for (const auto& [texte, cle] : textes) EXPECT_EQ(texte.toStdString(), TraduireOuCle(cle)) << cle;
    // Published, the empty grids' box takes the hidden repeat box's place.
    EXPECT_EQ(Fiche->CheckBoxGrillesSansCours->y(), Fiche->CheckBoxRepeterMemeGrille->y() + (html ? 0 : 72));
    Fiche->close();
    Fiche.reset();
  }
  Ouvrir(false, false, DeuxProfesseurs());
  TOptionsImprimableConseils& o = Fiche->Imprimable().OptionsConseils();
  // Widening the days needs the slots without a course left out.
  EXPECT_FALSE(Fiche->CBMaximiserJours->isEnabled());
  Fiche->CheckBoxPlagesUtiles->Click();
  EXPECT_TRUE(o.RenduGrille->SeulementHorairesUtiles);
  EXPECT_TRUE(o.RenduGrille->SeulementTranchesUtiles);
  ASSERT_TRUE(Fiche->CBMaximiserJours->isEnabled());
  Fiche->CBMaximiserJours->Click();
  EXPECT_TRUE(o.OptimiserJoursSurPage);
  Fiche->CheckBoxGrillesSansCours->Click();
  EXPECT_TRUE(o.IgnorerGrillesVides);
  EXPECT_EQ(Fiche->MemoLegende->text().toStdString(), o.LegendeDate);
  Fiche->MemoLegende->setText("Conseils du trimestre");
  EXPECT_EQ(o.LegendeDate, "Conseils du trimestre");
  // The title's civility and dates, the councils' closing date.
  EXPECT_EQ(Fiche->CheckBoxTitreCivilite->Checked(), (o.ComplementTitre & BitImp(impComplementCivilite)) != 0);
  Fiche->CheckBoxTitreCivilite->Click();
  EXPECT_EQ(Fiche->CheckBoxTitreCivilite->Checked(), (o.ComplementTitre & BitImp(impComplementCivilite)) != 0);
  const bool dates = (o.ContenuTitre & BitImp(impTitreDatesPeriode)) != 0;
  Fiche->CheckBoxTitreDate->Click();
  EXPECT_NE((o.ContenuTitre & BitImp(impTitreDatesPeriode)) != 0, dates);
  EXPECT_EQ(Fiche->GBContenu->Caption().trimmed().toStdString(), "Information dans les conseils de classe");
  const bool cloture = TCoursDansGrilleZOK::GetRenduCours(o).DateClotureNotation.Actif;
  EXPECT_EQ(Fiche->CBDateCloture->Checked(), cloture);
  Fiche->CBDateCloture->Click();
  EXPECT_NE(TCoursDansGrilleZOK::GetRenduCours(o).DateClotureNotation.Actif, cloture);
  Fiche->CheckBoxPlagesUtiles->Click();
  EXPECT_FALSE(o.RenduGrille->SeulementHorairesUtiles);
  EXPECT_FALSE(Fiche->CBMaximiserJours->isEnabled());
  (void)KitTest::Rendu(*Fiche->GBLegende->parentWidget(), "impression-planning-conseils-contenu");
  (void)KitTest::Rendu(*Fiche->GroupBoxDispoBlocs->parentWidget(), "impression-planning-conseils-disposition");
  (void)KitTest::Rendu(*Fiche->FramePresentation, "impression-planning-conseils-presentation");
}

TEST_F(FicheImpressionEmploiConseilsTest, TheSelectedParticipantsPlanningIsPrintedToPDFWithTheUsersValuesBack) {
  CreerSession();
  Ouvrir(false, false, DeuxProfesseurs(), {2});
  Fiche->ChoisirDisposition(5);
  Fiche->CheckBoxSautPageChaqueRessource->Click();
  VersUnPDF();
  ASSERT_FALSE(HasFatalFailure());
  Fiche->ApercuOuImprimer(false);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers.front().string() + "' -");
  EXPECT_NE(texte.find("Durand"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Martin"), std::string::npos) << texte;
  EXPECT_NE(texte.find("6A"), std::string::npos) << texte;
  // The user's values are back on the printable after the run, and after a run that raises.
  const TOptionsImprimableConseils& o = Fiche->Imprimable().OptionsConseils();
  Fiche->CheckBoxRepeterMemeGrille->Click();
  int runs = 0;
  for (const bool raise : {false, true}) {
    PendantPDF = [&, raise] {
      ++runs;
      EXPECT_TRUE(o.AutoriserRepetitionGrilles) << "the run's values while it lasts";
      EXPECT_EQ(o.NbGrillesMaxParPage, 1);
      if (raise) throw std::runtime_error("disque plein");
    };
    // A failure is the report's to show or to raise again: the values come back either way.
    try {
      Fiche->ApercuOuImprimer(false);
    } catch (const std::runtime_error&) {
      EXPECT_TRUE(raise);
    }
    EXPECT_EQ(o.NbGrillesMaxParPage, 4);
    EXPECT_TRUE(o.AutoriserSautPageAnticipe);
    EXPECT_TRUE(o.AutoriserRepetitionGrilles);
  }
  EXPECT_EQ(runs, 2);
}

// Only the slots with councils, two days a grid over the three-day session: Monday's council and
// Wednesday fill two pages; with the days maximised one page shows Monday alone, the printable
// being handed 0 days a grid for the run and the chosen two after it.
TEST_F(FicheImpressionEmploiConseilsTest, MaximisedDaysPrintOneGridOfTheDaysWithCouncils) {
  CreerSession();
  Ouvrir(false, false, DeuxProfesseurs(), {2});
  VersUnPDF();
  ASSERT_FALSE(HasFatalFailure());
  Fiche->Modele().Valeurs.NombreJoursParGrille = 2;
  Fiche->CheckBoxPlagesUtiles->Click();
  const TOptionsImprimableConseils& o = Fiche->Imprimable().OptionsConseils();
  const platform::TDateJMA mercredi = platform::DecoderDate(Session.Debut + 2);
  char jm[8];
  std::snprintf(jm, sizeof jm, "%02d %02d", mercredi.Jour, mercredi.Mois);
  for (const bool maximiser : {false, true}) {
    if (maximiser) Fiche->CBMaximiserJours->Click();
    ASSERT_EQ(o.OptimiserJoursSurPage, maximiser);
    std::int32_t pendant = -1;
    PendantPDF = [&] { pendant = o.NombreJoursParGrille; };
    Fiche->ApercuOuImprimer(false);
    EXPECT_EQ(pendant, maximiser ? 0 : 2);
    EXPECT_EQ(o.NombreJoursParGrille, 2);
    const auto fichiers = FichiersPDF();
    ASSERT_EQ(fichiers.size(), 1u);
    const std::string texte = essai::Commande("pdftotext -layout '" + fichiers.front().string() + "' -");
    EXPECT_NE(texte.find("6A"), std::string::npos) << texte;
    EXPECT_EQ(std::ranges::count(texte, '\f'), maximiser ? 1 : 2) << texte;
    EXPECT_EQ(texte.find(jm) != std::string::npos, !maximiser) << texte;
  }
}

TEST_F(FicheImpressionEmploiConseilsTest, TheMailTargetMailsThoseWithAnAddressAndPrintsByItsMode) {
  CreerSession();
  const std::filesystem::path papier = Imprimante.FichierPdf;
  struct Cas {
    std::uint8_t mode;
    bool adresse;
    std::size_t mails;
    bool imprime;
    bool mhtml;  // the pictures in the body and an MHTML printable version; else a PDF one
  };
  for (const Cas& k : {Cas{0, false, 0, false, false}, Cas{2, true, 1, true, false}, Cas{0, true, 1, false, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << int(k.mode) << (k.mhtml ? " mhtml" : ""));
    std::filesystem::remove(papier);
    Envoi = {};
    Messages.clear();
    Ouvrir(false, false, {{"<b>A&B</b>", "", "", "", 0, 1}, {"Durand", "Anne", "Mme", "", 0, 2}});
    TCibleImprimanteMailConseils* mail = Fiche->CibleMail();
    ASSERT_NE(mail, nullptr);
    mail->Dossier = (Dossier / "courriers").string();
    mail->Participants[0].Adresse = k.adresse ? "ab@ecole.fr" : "";
    TOptionsCibleEmailZOK& o = mail->OptionsEmailEmploi();
    o.Mode = k.mode;
    o.ApercuDansEditeur = k.mhtml;
    o.TypeDocument = k.mhtml ? 0 : 1;
    o.SetTextes(destProfesseurs, "Planning de <<Nom professeur>>", "Bonjour <<Nom professeur>>,\r\nvoici.", "Planning");
    Fiche->FrameCible->SetCible(CiblePlanningEmail);
    Fiche->Modele().Valeurs.CibleCourante = CiblePlanningEmail;
    Fiche->ApercuOuImprimer(false);
    ASSERT_EQ(Envoi.Envoyes.size(), k.mails);
    EXPECT_EQ(std::filesystem::exists(papier), k.imprime);
    if (k.mails == 0) {
      EXPECT_EQ(Messages, (std::vector<std::string>{"Aucun courrier n'a été envoyé."}));
    } else {
      const TMessageEmailImp& m = Envoi.Envoyes[0];
      EXPECT_EQ(m.Destinataires, (std::vector<std::string>{"ab@ecole.fr"}));
      // The name is shown as text, never as markup.
      EXPECT_NE(m.Contenu.find("&lt;b&gt;A&amp;B&lt;/b&gt;"), std::string::npos) << m.Contenu;
      EXPECT_EQ(m.Contenu.find("<b>"), std::string::npos) << m.Contenu;
      EXPECT_TRUE(Envoi.PiecesPresentes);
      ASSERT_EQ(m.Documents.size(), 1u);
      ASSERT_EQ(Envoi.ContenusDocuments.size(), 1u);
      const std::string& document = Envoi.ContenusDocuments[0];
      if (k.mhtml) {
        ASSERT_EQ(m.Images.size(), 1u);
        EXPECT_EQ(std::filesystem::path(m.Images[0]).filename(), "bA&Bb_1.png");
        EXPECT_EQ(m.Documents[0].second, "Planning - Version Imprimable.mhtml");
        EXPECT_EQ(document.rfind("MIME-Version: 1.0\r\nContent-Type: multipart/related;", 0), 0u);
        EXPECT_NE(document.find("Content-Location: file:///bA%26Bb_1.png"), std::string::npos);
      } else {
        EXPECT_TRUE(m.Images.empty());
        EXPECT_EQ(m.Documents[0].second, "Planning.pdf");
        EXPECT_EQ(document.rfind("%PDF", 0), 0u) << "the pages written as a PDF document";
        // Its header without the page number, which the paper copy has.
        const std::filesystem::path lu = Dossier / "mail.pdf";
        std::ofstream(lu, std::ios::binary) << document;
        const std::string numero = TraduireOuCle("ImpressionMecanismePage") + " 1";
        EXPECT_EQ(essai::Commande("pdftotext -layout '" + lu.string() + "' -").find(numero), std::string::npos);
        EXPECT_NE(essai::Commande("pdftotext -layout '" + papier.string() + "' -").find(numero), std::string::npos);
      }
      // The files were in a folder of the run's own, gone once the mails are sent.
      EXPECT_EQ(std::filesystem::path(m.Documents[0].first).parent_path().parent_path().parent_path(), Dossier / "courriers");
      EXPECT_FALSE(std::filesystem::exists(m.Documents[0].first));
      if (k.imprime) {
        // Mode 2 prints every planning on paper, the one mailed too.
        const std::string texte = essai::Commande("pdftotext -layout '" + papier.string() + "' -");
        EXPECT_NE(texte.find("Durand"), std::string::npos) << texte;
        EXPECT_NE(texte.find("A&B"), std::string::npos) << texte;
      }
    }
    Fiche->close();
    Fiche.reset();
  }
}

// The e-mail tab exists for participant plannings and shows while the e-mail target is chosen;
// the texts of the participants and of the others start from the plannings' defaults, the
// others' naming the participant; the tab's kind is saved; a cancelled recipients dialog prints
// and sends nothing.
TEST_F(FicheImpressionEmploiConseilsTest, TheEmailTabTextsAndRecipientsOfTheParticipantPlannings) {
  CreerSession();
  Ouvrir(true, false, {});
  EXPECT_EQ(Fiche->ParametresEmail, nullptr) << "the general planning mails nothing";
  Fiche.reset();
  Ouvrir(false, false, DeuxProfesseurs());
  ASSERT_NE(Fiche->ParametresEmail, nullptr);
  EXPECT_FALSE(Fiche->ParametresEmail->TabVisible());
  QTest::mouseClick(Fiche->FrameCible->BoutonsCibles[1], Qt::LeftButton);
  EXPECT_EQ(Fiche->Modele().Valeurs.CibleCourante, CiblePlanningEmail);
  EXPECT_TRUE(Fiche->ParametresEmail->TabVisible());
  const TOptionsCibleEmailZOK& o = Fiche->CibleMail()->OptionsEmailEmploi();
  EXPECT_EQ(o.Destinataires(), BitDestinataire(destProfesseurs));
  EXPECT_EQ(o.Textes[destProfesseurs].Objet, "Votre planning des conseils de classe");
  EXPECT_EQ(o.Textes[destProfesseurs].Contenu, "Veuillez trouver votre planning des conseils de classe.");
  const std::string propos = TraduireOuCle("FicImpressionEmploi_RS_MsgDuProfesseur") + " <<Nom professeur>>";
  EXPECT_EQ(o.Textes[destAutres].Objet, TraduireOuCle("FicImpressionEmploiConseilsEMailObjetAutres") + " " + propos);
  EXPECT_EQ(o.Textes[destAutres].Contenu,
            TraduireOuCle("FicImpressionEmploiConseilsEMailIntroductionAutres") + " " + propos + ".");
  TFrameEnTeteEmail& cadre = *Fiche->FrameEnTeteEmail;
  EXPECT_EQ(cadre.Modele.LibelleImage, "Planning des conseils de classe (*.png) dans le mail");
  // The tab painted: the subject's text in its edit, the picture box's caption.
  Fiche->ParametresEmail->PageControl()->SetActivePage(Fiche->ParametresEmail);
  const QImage image = KitTest::Rendu(*Fiche, "impression-planning-conseils-email");
  for (QWidget* w : std::initializer_list<QWidget*>{cadre.EditObjet, cadre.CheckBoxImageDansMail}) {
    ASSERT_TRUE(w->isVisible());
    const QRect r(w->mapTo(Fiche.get(), QPoint(4, 2)), QSize(std::min(w->width() - 8, 120), w->height() - 4));
    EXPECT_GT(Sombres(image, r), 10);
  }
  ASSERT_TRUE(cadre.Modele.ChoisirGenre(destAutres));
  EXPECT_EQ(cadre.Modele.BalisesInserables(), std::vector<TBaliseImp>{baliseNomProfesseur});
  // Cancelled: nothing printed or sent.
  AnnulerDestinataires = true;
  Fiche->CibleMail()->Participants[0].Adresse = "paul@ecole.fr";
  Fiche->ApercuOuImprimer(false);
  EXPECT_EQ(Destinataires, 1);
  EXPECT_TRUE(Envoi.Envoyes.empty());
  EXPECT_TRUE(Messages.empty());
  Fiche->close();
  Fiche.reset();
  // The kind shown in the tab comes back with the dialog.
  Ouvrir(false, false, DeuxProfesseurs());
  EXPECT_EQ(Fiche->FrameEnTeteEmail->Modele.Genre(), destAutres);
}

// With several plannings a page and no page break asked, each participant's mail still holds
// its own planning alone: the mail run starts a page at each participant.
TEST_F(FicheImpressionEmploiConseilsTest, EachMailHoldsItsParticipantsPlanningAlone) {
  CreerSession();
  Ouvrir(false, false, DeuxProfesseurs());
  Fiche->ChoisirDisposition(5);
  ASSERT_FALSE(Fiche->Modele().Valeurs.SautPage);
  TCibleImprimanteMailConseils* mail = Fiche->CibleMail();
  ASSERT_NE(mail, nullptr);
  mail->Dossier = (Dossier / "courriers").string();
  mail->Participants[0].Adresse = "paul.martin@ecole.fr";
  mail->Participants[1].Adresse = "anne.durand@ecole.fr";
  Fiche->FrameCible->SetCible(CiblePlanningEmail);
  Fiche->Modele().Valeurs.CibleCourante = CiblePlanningEmail;
  Fiche->ApercuOuImprimer(false);
  ASSERT_EQ(Envoi.Envoyes.size(), 2u);
  ASSERT_EQ(Envoi.ContenusDocuments.size(), 2u);
  const char* noms[] = {"Martin", "Durand"};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::filesystem::path lu = Dossier / ("mail" + std::to_string(i) + ".pdf");
    std::ofstream(lu, std::ios::binary) << Envoi.ContenusDocuments[i];
    const std::string texte = essai::Commande("pdftotext -layout '" + lu.string() + "' -");
    EXPECT_NE(texte.find(noms[i]), std::string::npos) << texte;
    EXPECT_EQ(texte.find(noms[1 - i]), std::string::npos) << texte;
  }
  EXPECT_FALSE(Fiche->Imprimable().OptionsConseils().AutoriserSautPageAnticipe) << "the user's choice back";
  Fiche->close();
  Fiche.reset();
  // Two participants of one name: each mail has its own file under the same name.
  Envoi = {};
  Ouvrir(false, false, {{"Martin", "Paul", "M.", "", 0, 1}, {"Martin", "Paul", "M.", "", 0, 2}});
  Fiche->CibleMail()->Dossier = (Dossier / "courriers").string();
  Fiche->CibleMail()->Participants[0].Adresse = "paul.martin@ecole.fr";
  Fiche->CibleMail()->Participants[1].Adresse = "paul.martin2@ecole.fr";
  Fiche->FrameCible->SetCible(CiblePlanningEmail);
  Fiche->Modele().Valeurs.CibleCourante = CiblePlanningEmail;
  Fiche->ApercuOuImprimer(false);
  ASSERT_EQ(Envoi.CheminsDocuments.size(), 2u);
  EXPECT_NE(Envoi.CheminsDocuments[0], Envoi.CheminsDocuments[1]);
  EXPECT_EQ(std::filesystem::path(Envoi.CheminsDocuments[0]).filename(),
            std::filesystem::path(Envoi.CheminsDocuments[1]).filename());
}

// The body's pictures show one grid each, as large as a page allows, whatever the layout the
// printable version keeps: four grids a page there, three days of one day a grid here.
TEST_F(FicheImpressionEmploiConseilsTest, TheBodyPicturesShowOneGridEachWhileThePrintableVersionKeepsItsLayout) {
  CreerSession();
  Ouvrir(false, false, {{"Martin", "Paul", "M.", "", 0, 1}});
  Fiche->ChoisirDisposition(5);
  Fiche->ComboBoxNombreJoursParGrille->setCurrentIndex(0);
  TCibleImprimanteMailConseils* mail = Fiche->CibleMail();
  ASSERT_NE(mail, nullptr);
  mail->Dossier = (Dossier / "courriers").string();
  mail->Participants[0].Adresse = "paul.martin@ecole.fr";
  TOptionsCibleEmailZOK& o = mail->OptionsEmailEmploi();
  o.ApercuDansEditeur = true;
  o.DocumentImprimable = true;
  o.TypeDocument = 1;
  Fiche->FrameCible->SetCible(CiblePlanningEmail);
  Fiche->Modele().Valeurs.CibleCourante = CiblePlanningEmail;
  Fiche->ApercuOuImprimer(false);
  ASSERT_EQ(Envoi.Envoyes.size(), 1u);
  EXPECT_EQ(Envoi.Envoyes[0].Images.size(), 3u) << "one picture for each day's grid";
  ASSERT_EQ(Envoi.ContenusDocuments.size(), 1u);
  const std::filesystem::path lu = Dossier / "version.pdf";
  std::ofstream(lu, std::ios::binary) << Envoi.ContenusDocuments[0];
  const std::string texte = essai::Commande("pdftotext -layout '" + lu.string() + "' -");
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\f'), 1) << "the printable version on one page: " << texte;
  EXPECT_NE(texte.find("Martin"), std::string::npos) << texte;
}

// Previewed through the e-mail target, each participant's planning starts a page of its own,
// as it is mailed; through the printer the two share the page of four grids.
TEST_F(FicheImpressionEmploiConseilsTest, ThePreviewThroughTheMailTargetShowsAPagePerParticipant) {
  CreerSession();
  Ouvrir(false, false, DeuxProfesseurs());
  Fiche->ChoisirDisposition(5);
  ASSERT_FALSE(Fiche->Modele().Valeurs.SautPage);
  std::int32_t pages = 0;
  Services->MontrerApercu = [&](TFicheApercuImp&) {
    pages = Fiche->Imprimable().Rapport.NombrePages();
    return 0;
  };
  for (const auto& [cible, attendues] : {std::pair{CiblePlanningImprimante, 1}, std::pair{CiblePlanningEmail, 2}}) {
    SCOPED_TRACE(int(cible));
    pages = 0;
    Fiche->FrameCible->SetCible(cible);
    Fiche->Modele().Valeurs.CibleCourante = cible;
    Fiche->ApercuOuImprimer(true);
    EXPECT_EQ(pages, attendues);
    EXPECT_FALSE(Fiche->Imprimable().OptionsConseils().AutoriserSautPageAnticipe) << "the user's choice back";
  }
}

// The staff plannings have the staff's own texts, their name's tag insertable into the others'
// texts, and go through the recipients dialog like the others.
TEST_F(FicheImpressionEmploiConseilsTest, TheStaffPlanningsHaveTheirOwnKindTextsAndRecipientsDialog) {
  CreerSession();
  GenreAffichage = 18;
  Ouvrir(false, false, {{"Roux", "Marie", "Mme", "", 0, 1}});
  TCibleImprimanteMailConseils* mail = Fiche->CibleMail();
  ASSERT_NE(mail, nullptr);
  const TOptionsCibleEmailZOK& o = mail->OptionsEmailEmploi();
  EXPECT_EQ(o.Destinataires(), BitDestinataire(destPersonnels));
  EXPECT_EQ(o.Textes[destPersonnels].Objet, "Votre planning des conseils de classe");
  EXPECT_TRUE(o.Textes[destProfesseurs].Objet.empty()) << "the teachers' texts untouched";
  TCadreEnTeteEmail& cadre = Fiche->FrameEnTeteEmail->Modele;
  EXPECT_EQ(cadre.Genres(), (std::vector<TGenreDestinataireImp>{destAutres, destPersonnels}));
  ASSERT_TRUE(cadre.ChoisirGenre(destAutres));
  EXPECT_EQ(cadre.BalisesInserables(), std::vector<TBaliseImp>{baliseNomPersonnel});
  cadre.SaisirContenu("");
  ASSERT_TRUE(cadre.InsererBalise(baliseNomPersonnel, 0));
  EXPECT_EQ(cadre.Contenu(), "<<" + TraduireOuCle("WinImpressionCommunZOKNomPersonnel") + ">>");
  mail->Dossier = (Dossier / "courriers").string();
  mail->Participants[0].Adresse = "marie.roux@ecole.fr";
  Fiche->FrameCible->SetCible(CiblePlanningEmail);
  Fiche->Modele().Valeurs.CibleCourante = CiblePlanningEmail;
  Fiche->ApercuOuImprimer(false);
  EXPECT_EQ(Destinataires, 1);
  ASSERT_EQ(Envoi.Envoyes.size(), 1u);
  EXPECT_EQ(Envoi.Envoyes[0].Genre, destPersonnels);
  EXPECT_EQ(Envoi.Envoyes[0].Objet, "Votre planning des conseils de classe");
  EXPECT_EQ(Envoi.Envoyes[0].Destinataires, std::vector<std::string>{"marie.roux@ecole.fr"});
}

// Printed to PDF one grid a page and four (2 x 2), the page read back word by word: the title
// (the topmost "Conseils") and the day headers lie inside the page, the title clear above them.
TEST_F(FicheImpressionEmploiConseilsTest, TheGridTitleAndDayHeadersLieInsideThePageWithoutOverlap) {
  CreerSession();
  for (const auto& [disposition, nom] : {std::pair{0, "planning-conseils-1x1"}, std::pair{5, "planning-conseils-2x2"}}) {
    SCOPED_TRACE(nom);
    Ouvrir(false, false, DeuxProfesseurs(), {2});
    Fiche->ChoisirDisposition(disposition);
    VersUnPDF();
    ASSERT_FALSE(HasFatalFailure());
    Fiche->ApercuOuImprimer(false);
    const auto fichiers = FichiersPDF();
    ASSERT_EQ(fichiers.size(), 1u);
    const std::string png = (Dossier / nom).string();
    (void)essai::Commande("pdftoppm -r 70 -f 1 -l 1 -singlefile -png '" + fichiers.front().string() + "' '" + png + "'");
    Enregistrer(QImage((png + ".png").c_str()), nom);
    // The words of page 1 with their boxes, in points from the page's top.
    const std::string boites = essai::Commande("pdftotext -bbox -f 1 -l 1 '" + fichiers.front().string() + "' -");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(boites, m, std::regex(R"rx(<page width="([0-9.]+)" height="([0-9.]+)")rx"))) << boites;
    const double hauteur = std::stod(m[2]);
    double basTitre = 1e9, hautEntetes = 1e9;
    int entetes = 0;
    const std::regex mot(R"rx(<word xMin="[-0-9.]+" yMin="([-0-9.]+)" xMax="[-0-9.]+" yMax="([-0-9.]+)">([^<]*)</word>)rx");
    for (auto i = std::sregex_iterator(boites.begin(), boites.end(), mot); i != std::sregex_iterator(); ++i) {
      const double haut = std::stod((*i)[1]), bas = std::stod((*i)[2]);
      QString texte = QString::fromStdString((*i)[3]).toLower();
      texte.remove('.');
      const bool titre = texte == "conseils";
      const bool jour = texte == "lundi" || texte == "mardi" || texte == "mercredi" || texte == "lun" ||
                        texte == "mar" || texte == "mer";
      if (!titre && !jour) continue;
      EXPECT_GE(haut, 0) << (*i)[3];
      EXPECT_LE(bas, hauteur) << (*i)[3];
      if (titre) {
        basTitre = std::min(basTitre, bas);
      } else {
        hautEntetes = std::min(hautEntetes, haut);
        ++entetes;
      }
    }
    ASSERT_LT(basTitre, 1e9) << boites;
    ASSERT_EQ(entetes, 3) << boites;
    EXPECT_LE(basTitre, hautEntetes) << boites;
    Fiche->close();
    Fiche.reset();
  }
}

}  // namespace
}  // namespace brevanor::test
