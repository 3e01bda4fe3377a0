// The planning-by-week print dialog opened offscreen on a school built through the orders:
// its caption, week label and own controls, painted and checked at computed points; a PDF of
// two weeks per grid; the empty week choice; the choices saved at closing.
#include "print/timetables/models/CadresEmailEmploi.h"
#include "print/outputs/FicheImpressionPlanningParSemaineForme.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "OutilsPDF.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "kernel/Traduire.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/RapportListe.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CibleMail.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/FicheImpressionPlanning.h"
#include "ui/kit/ApplicationKit.h"
#include "print/outputs/OptionsFicheEmploiForme.h"
#include "print/outputs/OutilsFicheEmploi.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Proprietes.h"

using namespace brevanor;

namespace {

// The wait box of the runs, recorded.
struct TServicesPatienceEssai : IServicesRapportListe {
  std::vector<std::string> Textes;
  int Fermetures = 0;
  TPossede<TCibleRapport> CreerCibleImprimante(TRapport&) override { return nullptr; }
  TPossede<TCibleRapport> CreerCiblePDF(TRapport&) override { return nullptr; }
  IProgressionImpression* OuvrirPatience(const std::string& texte, std::uint32_t) override {
    Textes.push_back(texte);
    return nullptr;
  }
  void FermerPatience() override { ++Fermetures; }
  bool Apercu(TRapport&, std::uint8_t, const std::function<bool()>&) override { return false; }
};

// Whether the row through the widget's middle holds dark ink.
bool EncreLigneMilieu(const QImage& image, QWidget& fenetre, QWidget& w) {
  const QPoint p = w.mapTo(&fenetre, QPoint(0, w.height() / 2));
  for (int x = std::max(p.x(), 0); x < p.x() + w.width() && x < image.width(); ++x)
    if (qGray(image.pixel(x, p.y())) < 120) return true;
  return false;
}

class FicheImpressionPlanningParSemaineForme : public essai::EcoleFicheEmploi {
 protected:
  FicheImpressionPlanningParSemaineForme() : EcoleFicheEmploi("planning-semaine.ZOK", "Planning") {}
  std::unique_ptr<TFicheImpressionPlanningParSemaine> Ouvrir(const TypeDomaineHebdomadaire& semaines,
                                                              std::vector<TPeriodeFicheEmploi> periodes = {}) {
    TModeleFichePlanningParSemaine m;
    m.Emploi.Genre = 2;
    const TAnneeFicheEmploi annee = RemplirAnneeFicheEmploi(base, m.Emploi);
    if (!periodes.empty()) m.Emploi.Periodes = std::move(periodes);
    m.Emploi.Semaines = semaines;
    TEnvironnementPlanningParSemaine e;
    e.Rapport = rapport.get();
    e.Imprimable = imprimable;
    e.Cibles = &cibles;
    e.Sources = &sources;
    e.SourceCadres = source.get();
    e.PremierJour = annee.PremierJour;
    e.DernierJour = annee.DernierJour;
    e.Quinzaines = annee.Quinzaines;
    e.Quinzaines.SemainesA = TypeDomaineHebdomadaire::Intervalle(1, 4);  // fortnight A over weeks 1 to 4
    e.Message = [this](const std::string& t) { messages.push_back(t); };
    e.Services = &patience;
    e.ChoisirPeriodes = [this](TModeleSelectionPeriodes& s) {
      for (std::size_t i = 0; i < s.Periodes().size(); ++i) s.Cocher(i, i + 1 == s.Periodes().size());
      return periodesOK;
    };
    auto f = TFicheImpressionPlanningParSemaine::Creer(std::move(m), std::move(e));
    f->Proprietes = sac.get();
    f->Afficher();
    return f;
  }

  bool periodesOK = true;
  TServicesPatienceEssai patience;
};

}  // namespace

TEST_F(FicheImpressionPlanningParSemaineForme, OpensOnTheTeachersWithItsWeeksAndOwnControls) {
  auto f = Ouvrir(TypeDomaineHebdomadaire::Intervalle(3, 6));
  f->show();
  const std::string titre = f->Caption().toStdString();
  EXPECT_EQ(titre.rfind("Impression du planning par semaine des professeurs à la semaine - du ", 0), 0u) << titre;
  EXPECT_EQ(f->Modele.Emploi.Cibles(), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(f->BoutonImprimer->Caption().toStdString(), "Imprimer");
  EXPECT_EQ(f->LabelSelPeriode->text().toStdString(), f->Modele.LibelleSemaines());
  EXPECT_EQ(f->ComboBoxNombreGrilleParPage->count(), 49);
  // A new dialog: one week per grid, nothing to maximise.
  ASSERT_EQ(imprimable->GetOptionsEmploi().NbTranchesParGrille, 10);  // the options' default, shown as is
  EXPECT_EQ(f->ComboBoxNombreGrilleParPage->currentText().toStdString(), "10");
  f->ComboBoxNombreGrilleParPage->setCurrentIndex(0);
  EXPECT_EQ(imprimable->GetOptionsEmploi().NbTranchesParGrille, 1);
  EXPECT_FALSE(f->CheckBoxMaximiserTranche->isEnabled());
  f->ComboBoxNombreGrilleParPage->setCurrentIndex(1);
  EXPECT_TRUE(f->CheckBoxMaximiserTranche->isEnabled());
  EXPECT_TRUE(imprimable->GetOptionsEmploi().SemainesEnTranches);
  // Only the title, courses, information and footnote groups of the options frame.
  EXPECT_FALSE(f->Options->GroupBoxDispoBlocs->isVisibleTo(f.get()));
  EXPECT_TRUE(f->Options->GroupBoxTitre->isVisibleTo(f.get()));
  EXPECT_EQ(f->Options->GroupBoxRenvois->parentWidget(), f->OngletDisposition);
  // The week selector shows the chosen weeks; the data choice counts the teachers.
  ASSERT_NE(f->DomaineImpression->GetDomaine(1), nullptr);
  EXPECT_EQ(f->DomaineImpression->GetDomaine(1)->DomaineSelection(), TypeDomaineHebdomadaire::Intervalle(3, 6));
  EXPECT_NE(f->ChoixDonnees->LibellesNombres[2]->text().toStdString().find(std::to_string(ecole.Professeurs.size())),
            std::string::npos);
  const QImage image = Rendu(*f, "impression-planning-par-semaine");
  EXPECT_TRUE(EncreLigneMilieu(image, *f, *f->ChoixDonnees->LibellesNombres[2]));
  EXPECT_TRUE(EncreLigneMilieu(image, *f, *f->DomaineImpression));
  // A chosen week of fortnight A has its colour, one of neither 255; a week not chosen has its
  // fortnight's colour darkened.
  TCustomDomaine& d = *f->DomaineImpression->GetDomaine(1);
  const auto centre = [&](int semaine) {
    QWidget& rangee = *d.RangeeSemaines();
    const int l = rangee.width() / d.NombreSemaines();
    return image.pixelColor(rangee.mapTo(f.get(), QPoint((semaine - 1) * l + l / 2, rangee.height() / 2)));
  };
  const auto bgr = [](std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  EXPECT_EQ(centre(3), bgr(TQuinzainesImp{}.CouleurA));
  EXPECT_EQ(centre(5), bgr(255));
  const TQuinzainesImp& q = f->Environnement.Quinzaines;
  EXPECT_EQ(centre(20), bgr(Assombrir(true, CouleurSemaine(q, 20))));
  EXPECT_NE(centre(20), bgr(CouleurSemaine(q, 20)));
  // The layout tab: the weeks per grid, the footnotes and the footer.
  f->Pages->SetActivePage(f->OngletDisposition);
  const QImage disposition = Rendu(*f, "impression-planning-par-semaine-disposition");
  EXPECT_TRUE(EncreLigneMilieu(disposition, *f, *f->LabelNombreSemaines));
  EXPECT_TRUE(EncreLigneMilieu(disposition, *f, *f->Options->BoutonsRenvois[1]));
  EXPECT_GT(f->Disposition->ComboBoxJourDebut->count(), 0);
  EXPECT_GE(f->Disposition->ComboBoxJourDebut->currentIndex(), 0);
  f->Pages->SetActivePage(f->OngletPresentation);
  (void)Rendu(*f, "impression-planning-par-semaine-presentation");
  f->Pages->SetActivePage(f->OngletPage);
  (void)Rendu(*f, "impression-planning-par-semaine-page");
  // Another week choice: the caption and label follow; none chosen runs nothing.
  f->ChoisirSemaines(TypeDomaineHebdomadaire::Intervalle(3, 4) | TypeDomaineHebdomadaire::Intervalle(8, 8));
  EXPECT_EQ(f->Caption().toStdString(), "Impression du planning par semaine des professeurs à la semaine");
  f->ChoisirSemaines({});
  EXPECT_EQ(f->LabelSelPeriode->text().toStdString(), "(Vide)");
  EXPECT_EQ(f->Lancer(false), TIssueRunFicheEmploi::DomaineVide);
  EXPECT_EQ(messages, std::vector<std::string>{"Sélectionnez un domaine d'impression !"});
}

TEST_F(FicheImpressionPlanningParSemaineForme, PeriodsShownWithTwoOrMoreAndTheirWindowChoosesTheWeeks) {
  // The whole year alone hides the period choice and widens the week selector by 60.
  {
    auto seule = Ouvrir(TypeDomaineHebdomadaire::Intervalle(3, 6), {{"Année", TypeDomaineHebdomadaire::AnneeEntiere()}});
    EXPECT_FALSE(seule->BtnPeriode->isVisibleTo(seule.get()));
    EXPECT_FALSE(seule->LabelSelPeriode->isVisibleTo(seule.get()));
    EXPECT_EQ(seule->DomaineImpression->width(), 620);
  }
  auto f = Ouvrir(TypeDomaineHebdomadaire::Intervalle(3, 6), {{"Année", TypeDomaineHebdomadaire::AnneeEntiere()},
                                                              {"Période 1", TypeDomaineHebdomadaire::Intervalle(3, 6)},
                                                              {"Période 2", TypeDomaineHebdomadaire::Intervalle(7, 20)}});
  EXPECT_TRUE(f->BtnPeriode->isVisibleTo(f.get()));
  EXPECT_EQ(f->BtnPeriode->toolTip().toStdString(), "Sélection des périodes sur lesquelles vous souhaitez imprimer");
  EXPECT_EQ(f->LabelSelPeriode->text().toStdString(), "(Période 1)");
  f->ChoisirSemaines(TypeDomaineHebdomadaire::Intervalle(3, 7));
  EXPECT_EQ(f->LabelSelPeriode->text().toStdString(), "(Perso.)");
  // The period window: cancelled changes nothing; closed with OK its weeks are the choice.
  periodesOK = false;
  f->ChoisirPeriodes();
  EXPECT_EQ(f->Modele.Emploi.Semaines, TypeDomaineHebdomadaire::Intervalle(3, 7));
  periodesOK = true;
  f->ChoisirPeriodes();
  EXPECT_EQ(f->Modele.Emploi.Semaines, TypeDomaineHebdomadaire::Intervalle(7, 20));
  EXPECT_EQ(imprimable->GetOptionsEmploi().Semaines, TypeDomaineHebdomadaire::Intervalle(7, 20));
  EXPECT_EQ(f->DomaineImpression->GetDomaine(1)->DomaineSelection(), TypeDomaineHebdomadaire::Intervalle(7, 20));
  EXPECT_EQ(f->LabelSelPeriode->text().toStdString(), "(Période 2)");
}

TEST_F(FicheImpressionPlanningParSemaineForme, PdfOfTwoWeeksPerGridAndTheChoicesSaved) {
  auto f = Ouvrir(TypeDomaineHebdomadaire::Intervalle(3, 6));
  f->ComboBoxNombreGrilleParPage->setCurrentIndex(1);  // two weeks per grid
  f->Cible->Modele.CliquerCible(3);
  EXPECT_EQ(f->BoutonImprimer->Caption().toStdString(), "Générer un PDF");
  EXPECT_EQ(f->Lancer(false), TIssueRunFicheEmploi::Reussi) << (messages.empty() ? "" : messages.back());
  // The wait box said what runs and was closed.
  EXPECT_EQ(patience.Textes, std::vector<std::string>{TraduireOuCle("ImpressionMecanismeTxtCibleImpression") + " " +
                                                      TraduireOuCle("ImpressionMecanismeEnCours")});
  EXPECT_GE(patience.Fermetures, 1);
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) fichiers.push_back(e.path().string());
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext -raw '" + fichiers[0] + "' -");
  for (std::uint32_t p : ecole.Professeurs) {
    const std::string nom = TAccesProfesseurs::GetNom(base, p);
    EXPECT_NE(texte.find(nom), std::string::npos) << nom;
  }
  // Four weeks at two per grid: two grids per teacher.
  const std::string pages = essai::Commande("pdfinfo '" + fichiers[0] + "' | grep Pages");
  EXPECT_EQ(pages.substr(pages.find_first_of("0123456789")), std::to_string(2 * ecole.Professeurs.size()) + "\n");
  // Each band is a week, labelled with its first and last worked days: weeks 3 and 4 on the
  // first grid, 5 and 6 on the second.
  const double debut = GrilleDeBase(base).DebutAnnee;
  const auto bande = [&](int semaine) {
    const double lundi = debut + 7.0 * (semaine - 1);
    return platform::FormaterDate("dd", lundi) + " - " + platform::FormaterDate("dd", lundi + 4);
  };
  EXPECT_NE(texte.find(bande(3) + " " + bande(4)), std::string::npos) << texte;
  EXPECT_NE(texte.find(bande(5) + " " + bande(6)), std::string::npos) << texte;
  // Closed on success: the target and the weeks per grid saved, the run's values not.
  EXPECT_EQ(sac->LireEntier("CibleCourante", 0), 3);
  EXPECT_EQ(imprimable->GetOptionsEmploi().NbTranchesParGrille, 2);
  EXPECT_EQ(imprimable->GetOptionsEmploi().NbTranchesMin, 0);
  EXPECT_FALSE(imprimable->GetOptionsEmploi().AutoriserSautPageAnticipe);
}

TEST_F(FicheImpressionPlanningParSemaineForme, TheProgramMakesTheDialogByItsClassName) {
  struct TEnvoiAucun : IEnvoiEmailEmploi {
    bool Envoyer(const std::vector<TMessageEmailImp>&) override { return true; }
  } envoi;
  ISourcesRessourcesImp* listes = nullptr;
  TZoKPrinter imprimante{TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                            .ParDefaut = [] { return std::string("Essai"); },
                                            .Resolution = [](const std::string&) { return 150; }}};
  imprimante.FichierPdf = (dossier / "imprimante.pdf").string();
  TFabriqueFichePlanning fabrique;
  fabrique.Imprimante = &imprimante;
  fabrique.Contexte = &impression;
  fabrique.Base = [this] { return static_cast<TNetBase*>(base); };
  fabrique.Genre = [] { return std::uint8_t{3}; };
  fabrique.Sources = [&listes] { return listes; };
  EnregistrerFicheImpressionPlanningParSemaine(fabrique);
  // Without the displays' lists nothing can be printed: the dialog says so instead of opening.
  std::unique_ptr<QWidget> sans(ConstruireFiche("TFicheImpressionPlanningParSemaine"));
  auto* f = dynamic_cast<TFicheImpressionPlanningParSemaine*>(sans.get());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->MessageImpressionImpossible, "Aucune donnée à imprimer");
  EXPECT_EQ(f->Environnement.Cibles->GetCible(2), nullptr);  // no sender, no e-mail target
  // Saved on the e-mail target: the dialog opens on the printer.
  auto sacEmail = CreerPossede<TProprietes>();
  sacEmail->Modifier("CibleCourante", ValeurPropEntier(2));
  f->Proprietes = sacEmail.get();
  f->Environnement.Sources = &sources;
  f->Afficher();
  EXPECT_EQ(f->Modele.Emploi.Cible, 1);
  EXPECT_EQ(f->BoutonImprimer->Caption().toStdString(), "Imprimer");
  // With the lists and a sender: the classes' dialog with its three targets, shown.
  listes = &sources;
  EnregistrerFicheImpressionPlanningParSemaine(fabrique, &envoi);
  std::unique_ptr<QWidget> avec(ConstruireFiche("TFicheImpressionPlanningParSemaine"));
  f = dynamic_cast<TFicheImpressionPlanningParSemaine*>(avec.get());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->MessageImpressionImpossible.empty());
  ASSERT_NE(dynamic_cast<TCibleImprimanteMailEmploi*>(f->Environnement.Cibles->GetCible(2)), nullptr);
  EXPECT_NE(f->Environnement.Cibles->GetCible(1), nullptr);
  EXPECT_NE(f->Environnement.Cibles->GetCible(3), nullptr);
  f->show();
  EXPECT_EQ(f->Caption().toStdString().rfind("Impression du planning par semaine des classes à la semaine", 0), 0u);
  EXPECT_TRUE(f->Options->CasesFiltreCours[FiltreClassePourClasse]->isVisibleTo(f));
  f->close();
  avec.reset();
  EnregistrerFicheImpressionPlanningParSemaine({});
  EXPECT_FALSE(ClasseFicheEnregistree("TFicheImpressionPlanningParSemaine"));
}
