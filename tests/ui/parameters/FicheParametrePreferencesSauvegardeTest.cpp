// The backup and archiving page, headless, over the application's tasks on a school built
// through the product's orders (the tasks' records written by their setting orders into the
// base's settings): the defaults of a new base, the period chosen and found again, the
// archiving switched on, a folder too long for the record refused with a message, the client
// form without browse buttons and the page disabled in consultation; painted and checked at
// computed points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/application/TachesAutomatiques.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/orders/OrdresParametres.h"
#include "core/services/Resultat.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/CasesTitres.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/FicheParametrePreferencesSauvegarde.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/models/OutilsParametres.h"
#include "FenetreParametresEssai.h"

namespace brevanor {
namespace {

// The tasks' current base: the school's, its task records read from and written by the
// setting orders of its settings.
class TBaseTachesEcole : public IBaseTaches {
 public:
  // Holds both by reference, so the fixture's context and base must outlive this object.
  TBaseTachesEcole(TContexteApplication& contexte, TNetBaseZoK& base) : Contexte(contexte), Base(base) {}
  bool BasePrincipaleCourante() const override { return true; }
  std::string NomFichierBaseCourante() const override { return Base.GetChemin(); }
  bool SessionTravailOuverte() const override { return true; }
  bool AccesConsultation() const override { return false; }
  std::string ContenuBase() override { return {}; }
  TypeParametresSauvegarde ParametresSauvegarde() const override {
    // The second argument is what a base without a usable record answers: here the task's own
    // defaults, which the page then shows on a new base.
    return Lire(GenreParametresTache::Sauvegarde, TTacheSauvegardeZOK::ParametresParDefaut());
  }
  TypeParametresArchivage ParametresArchivage() const override {
    return Lire(GenreParametresTache::Archivage, TTacheArchivageZOK::ParametresParDefaut());
  }
  bool EnregistrerParametresSauvegarde(const TypeParametresSauvegarde& p) override {
    return Ordre("TOrdreModifierParametresSauvegardeSurModele", p);
  }
  bool EnregistrerParametresArchivage(const TypeParametresArchivage& p) override {
    return Ordre("TOrdreModifierParametresArchivageSurModele", p);
  }
  bool Confirmer(const std::string&) override { return true; }
  void Signaler(const std::string&) override {}

  // The settings block replaces `valeur` only when its size is exactly that of T. A missing block
  // or one of another size leaves the fallback untouched, so a partial record is never copied. T
  // must be trivially copyable for the memcpy.
  template <class T>
  T Lire(GenreParametresTache genre, T valeur) const {
    const auto bloc = BlocReglages(Base.Infos(), ProprietaireBlocTache(genre));
    if (bloc.size() == sizeof(T)) std::memcpy(&valeur, bloc.data(), sizeof(T));
    return valeur;
  }
  // Creates the order by its class name, gives it the record as raw bytes, the same layout that
  // Lire copies back, and runs it. A null result counts as success; only a result marked as an
  // error gives false.
  template <class T>
  bool Ordre(const char* classe, const T& p) {
    TPossede<TOrdreParametre> ordre(CreerOrdreParametre(&Contexte, classe));
    if (!ordre) return false;
    DefinirModele(*ordre, std::span(reinterpret_cast<const std::uint8_t*>(&p), sizeof p));
    TPossede<TResultat> resultat(ordre->Executer());
    // Counted after the run whatever its outcome, but not when the order could not be created.
    ++Ordres;
    return !resultat || !resultat->EstErreur();
  }
  TContexteApplication& Contexte;
  TNetBaseZoK& Base;
  // Lets a test tell how many writes the page caused, including none at all.
  int Ordres = 0;
};

class FicheSauvegardeTest : public essai::EcoleParOrdresEssai {
 protected:
  // A fatal failure in the parent's SetUp only returns from that function, hence the test before
  // `base` is used. Each object then receives a pointer to the one made before it: base, tasks,
  // adapter, and later the page.
  void SetUp() override {
    essai::EcoleParOrdresEssai::SetUp();
    if (HasFatalFailure()) return;
    BaseTaches = std::make_unique<TBaseTachesEcole>(contexte, *base);
    Taches.reset(new TTachesAutomatiquesZOK(BaseTaches.get()));
    Taches->AppliquerParametres(false);
    Adaptateur = std::make_unique<TTachesPageSauvegardeProgramme>(Taches.get(), nullptr);
  }
  // Frees in the reverse order of creation, since the page uses the adapter and the adapter the
  // tasks. It also runs after a SetUp that stopped early, where resetting the null pointers does
  // nothing.
  void TearDown() override {
    Page.reset();
    Adaptateur.reset();
    Taches.reset();
    // The hook is shared by all tests and may hold a lambda that captured a finished test's locals
    // by reference.
    CrochetDialogueFichier = nullptr;
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(Erreurs.empty()) << Erreurs.front();
    essai::EcoleParOrdresEssai::TearDown();
  }
  TFicheParametreSauvegarde& Ouvrir(TVariantePageSauvegarde variante = TVariantePageSauvegarde::MonoPoste,
                                    bool consultation = false) {
    // The new page is built before the former one is destroyed. A reference returned by an earlier
    // call is dead from here on.
    Page.reset(TFicheParametreSauvegarde::CreerVariante(nullptr, variante, *Adaptateur, consultation));
    Page->show();
    return *Page;
  }
  // Reads the base and not the page or the task, so a test sees what was really stored. The
  // fallback is an empty structure, not the task's defaults.
  TypeParametresSauvegarde Sauvegarde() const {
    return BaseTaches->Lire(GenreParametresTache::Sauvegarde, TypeParametresSauvegarde{});
  }
  TypeParametresArchivage Archivage() const {
    return BaseTaches->Lire(GenreParametresTache::Archivage, TypeParametresArchivage{});
  }
  // The action once the in-place editor that `ouvert` finds is open (asked again until it is).
  void QuandEditeurOuvert(std::function<QLineEdit*()> ouvert, std::function<void(QLineEdit*)> action, int essais = 50) {
    // Captures by value because the lambda runs after this call has returned. Each miss queues a
    // new look with one try fewer: 50 gives at most 51 looks before the failure is reported.
    Ensuite([this, ouvert, action, essais] {
      if (QLineEdit* e = ouvert()) return action(e);
      if (essais > 0) QuandEditeurOuvert(ouvert, action, essais - 1);
      else ADD_FAILURE() << "no entry opened";
    });
  }
  // A double click on the panel with the text typed and Enter, the loop turned until it ends.
  void Saisir(QWidget* panneau, std::function<QLineEdit*()> ouvert, const char* texte) {
    bool fini = false;
    // Queued before the double click, so that it is already waiting even if the editor opens in a
    // loop of its own.
    QuandEditeurOuvert(ouvert, [&](QLineEdit* e) {
      e->setText(texte);
      QTest::keyClick(e, Qt::Key_Return);
      fini = true;
    });
    QTest::mouseDClick(panneau, Qt::LeftButton);
    for (int i = 0; i < 200 && !fini; ++i) QCoreApplication::processEvents();
    // A few more turns let work queued by the end of the entry finish before the test reads the
    // base.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  QLineEdit* EditeurDuree() const { return Kit->SaisieDureeEnCours; }
  // The cast gives null both when no editor is open and when it is not a line edit, so the caller
  // simply looks again.
  QLineEdit* EditeurNombre() const { return qobject_cast<QLineEdit*>(Kit->EditeurNombre); }
  // The centre of a control, in the page.
  QPoint Centre(const QWidget& w) const { return w.mapTo(Page.get(), w.rect().center()); }

  std::unique_ptr<TBaseTachesEcole> BaseTaches;
  std::unique_ptr<TTachesAutomatiquesZOK> Taches;
  std::unique_ptr<TTachesPageSauvegardeProgramme> Adaptateur;
  std::unique_ptr<TFicheParametreSauvegarde> Page;
};

TEST_F(FicheSauvegardeTest, NewBaseShowsTheDefaultsAndTenMinutesIsStoredAndFoundAgain) {
  TFicheParametreSauvegarde& p = Ouvrir();
  ASSERT_NE(dynamic_cast<TFicheParametreSauvegardeVedaderir*>(&p), nullptr);
  // A new base: archiving off, daily at 13h00, 15 archives; the save off at 24 a day.
  EXPECT_FALSE(p.GroupBoxArchivageAuto->CBChecked());
  EXPECT_TRUE(p.CBArchivageQuotidien->Checked());
  EXPECT_FALSE(p.CBArchivageALOuverture->Checked() || p.CBArchivageUneFoisALOuverture->Checked());
  EXPECT_EQ(p.PanelSaisieArchivageHeure->Caption, "13h00");
  EXPECT_EQ(p.PanelSaisieNbreArchive->Caption, "15");
  EXPECT_FALSE(p.GroupBoxSauvegardeAuto->CBChecked());
  EXPECT_EQ(p.ComboDelaiSauvegarde->count(), 4);
  // 24 saves a day means 1440 / 24 = 60 minutes, the last of this form's four periods.
  EXPECT_EQ(p.ComboDelaiSauvegarde->currentIndex(), 3);
  EXPECT_FALSE(p.ComboDelaiSauvegarde->isEnabled());
  EXPECT_FALSE(p.PanelSaisieArchivageHeure->isEnabled());
  // The single-user page: the title bar over the save box, the destination file shown.
  ASSERT_NE(p.PanelTitre, nullptr);
  // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below it and
  // 6 is the gap. A bar at y 0 with a height of 20 has its bottom at 19 and puts the box at 26.
  EXPECT_EQ(p.GroupBoxSauvegardeAuto->y(), p.PanelTitre->geometry().bottom() + 1 + 6);
  EXPECT_EQ(p.GroupBoxArchivageAuto->y(), p.GroupBoxSauvegardeAuto->geometry().bottom() + 1 + 5);
  EXPECT_TRUE(p.PanelSauvegardeVedaderir->isVisible());
  EXPECT_FALSE(p.PanelSauvegardeServeur->isVisible());
  EXPECT_TRUE(p.LabelEnregistrement->Caption().endsWith("ecole.tmp")) << p.LabelEnregistrement->Caption().toStdString();
  // Shortened to the label: the whole file as its hint.
  const std::string fichier = Taches->Sauvegarde().GetAction()->NomFichierSauvegarde(false);
  EXPECT_EQ(p.LabelEnregistrement->toolTip().toStdString(),
            p.LabelEnregistrement->Caption().toStdString() == fichier ? std::string() : fichier);
  const QImage avant = Rendu(p, "ParametresSauvegardeDefauts");
  // The combo's text is grey while it is disabled: no black pixel inside it.
  const QRect combo(p.ComboDelaiSauvegarde->mapTo(&p, QPoint(2, 2)), p.ComboDelaiSauvegarde->size() - QSize(4, 4));
  bool noir = false;
  // The area leaves out a border of two pixels, and right() and bottom() are themselves excluded.
  // For a combo 100 wide, the columns read are 2 to 96.
  for (int x = combo.left(); x < combo.right(); ++x)
    for (int y = combo.top(); y < combo.bottom(); ++y) noir |= avant.pixelColor(x, y) == QColor(Qt::black);
  EXPECT_FALSE(noir);

  // The save switched on, then "10 min": 144 a day in the base's settings.
  p.GroupBoxSauvegardeAuto->CaseACocher()->Click();
  EXPECT_EQ(Sauvegarde().Active, 1);
  ASSERT_TRUE(p.ComboDelaiSauvegarde->isEnabled());
  // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal is sent
  // by hand. Entry 1 is ten minutes: 1440 / 10 = 144.
  emit p.ComboDelaiSauvegarde->activated(1);
  EXPECT_EQ(Sauvegarde().NombreParJour, 144);
  // The running task must follow at once, not only the stored record.
  EXPECT_EQ(Taches->Sauvegarde().GetParametres().NombreParJour, 144);
  // One order for the tick and one for the period: opening the page wrote nothing.
  EXPECT_EQ(BaseTaches->Ordres, 2);
  TFicheParametreSauvegarde& q = Ouvrir();
  EXPECT_EQ(q.ComboDelaiSauvegarde->currentIndex(), 1);
  EXPECT_TRUE(q.GroupBoxSauvegardeAuto->CBChecked());
  // The black text of the enabled list.
  const QImage apres = Rendu(q, "ParametresSauvegardeDixMinutes");
  const QRect combo2(q.ComboDelaiSauvegarde->mapTo(&q, QPoint(2, 2)), q.ComboDelaiSauvegarde->size() - QSize(4, 4));
  // The counterpart of the first scan: finding black here shows that the earlier absence came from
  // the disabled state and not from a badly placed area.
  noir = false;
  for (int x = combo2.left(); x < combo2.right(); ++x)
    for (int y = combo2.top(); y < combo2.bottom(); ++y) noir |= apres.pixelColor(x, y) == QColor(Qt::black);
  EXPECT_TRUE(noir);
}

TEST_F(FicheSauvegardeTest, ArchivingSwitchedOnEnablesItsPartsAndALongFolderIsRefused) {
  TFicheParametreSauvegarde& p = Ouvrir();
  p.GroupBoxArchivageAuto->CaseACocher()->Click();
  EXPECT_EQ(Archivage().Active, 1);
  EXPECT_TRUE(p.PanelSaisieArchivageHeure->isEnabled());
  EXPECT_TRUE(p.BtnParcourir->isEnabled());
  p.CBArchivageQuotidien->Click();
  // The daily tick was the only moment set, so removing it empties the mask. The time entry goes
  // grey although archiving itself stays on.
  EXPECT_EQ(Archivage().Moments, 0);
  EXPECT_FALSE(p.PanelSaisieArchivageHeure->isEnabled());
  p.CBArchivageALOuverture->Click();
  EXPECT_EQ(Archivage().Moments, MA_Ouverture);

  // A folder whose path passes 255 characters: a message, the folder unchanged.
  const std::string avant = LireTexteCourt(Archivage().Dossier);
  // Each turn adds 51 characters, separator included, and no single name grows past 50. From a
  // folder of 40 characters the lengths run 91, 142, 193, 244, 295, and the loop stops there.
  std::filesystem::path longue = Dossier;
  while (longue.string().size() <= 255) longue /= std::string(50, 'a');
  // The folder really exists, so its length is what is left to refuse.
  std::filesystem::create_directories(longue);
  // Answers in place of the file dialog, which would otherwise wait for a user.
  CrochetDialogueFichier = [&](QFileDialog&) { return std::optional<QString>(QString::fromStdString(longue.string())); };
  TEnregistreurMessages messages;
  p.BtnParcourir->OnClick(p.BtnParcourir);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("FicParametrePreferencesSauvegardeRepertoireTropLong"));
  EXPECT_EQ(LireTexteCourt(Archivage().Dossier), avant);
  // A folder that fits is kept canonical and shown.
  CrochetDialogueFichier = [&](QFileDialog&) { return std::optional<QString>(QString::fromStdString(Dossier.string() + "/")); };
  p.BtnParcourir->OnClick(p.BtnParcourir);
  // The trailing slash given above is gone and symbolic links are resolved, hence the comparison
  // with the canonical path rather than with Dossier itself.
  EXPECT_EQ(LireTexteCourt(Archivage().Dossier), std::filesystem::canonical(Dossier).string());
  // Still the single message of the refusal: the accepted folder added none.
  EXPECT_EQ(messages.Messages.size(), 1u);
  Rendu(p, "ParametresSauvegardeArchivage");
}

TEST_F(FicheSauvegardeTest, TimeAndCountAreTypedInPlaceWithinTheirRanges) {
  TFicheParametreSauvegarde& p = Ouvrir();
  // The time panel is disabled while archiving is off, so it has to be switched on before the
  // double click.
  p.GroupBoxArchivageAuto->CaseACocher()->Click();
  Saisir(p.PanelSaisieArchivageHeure, [this] { return EditeurDuree(); }, "08h30");
  // Stored in minutes since midnight: 8 * 60 + 30 = 510. The caption drops the leading zero that
  // was typed.
  EXPECT_EQ(Archivage().HeureQuotidienne, 510u);
  EXPECT_EQ(p.PanelSaisieArchivageHeure->Caption, "8h30");
  Saisir(p.PanelSaisieNbreArchive, [this] { return EditeurNombre(); }, "31");
  // 31 is one above the range, so the default of 15 stays; 30, typed next, is the highest count
  // accepted.
  EXPECT_EQ(Archivage().NombreConserve, 15);
  Saisir(p.PanelSaisieNbreArchive, [this] { return EditeurNombre(); }, "30");
  EXPECT_EQ(Archivage().NombreConserve, 30);
  EXPECT_EQ(p.PanelSaisieNbreArchive->Caption, "30");
  EXPECT_EQ(Kit->SaisieDureeEnCours, nullptr);
}

TEST_F(FicheSauvegardeTest, ClientFormHidesBrowseButtonsAndConsultationDisablesBothParts) {
  TFicheParametreSauvegarde& c = Ouvrir(TVariantePageSauvegarde::Client);
  ASSERT_NE(dynamic_cast<TFicheParametreSauvegardeClient*>(&c), nullptr);
  // The client list has other periods than the single-user one: the same 24 a day is entry 0 here
  // and entry 3 there.
  EXPECT_EQ(c.ComboDelaiSauvegarde->count(), 6);
  EXPECT_EQ(c.ComboDelaiSauvegarde->currentIndex(), 0);  // 24 a day: every hour
  EXPECT_TRUE(c.PanelSauvegardeServeur->isVisible());
  EXPECT_FALSE(c.PanelSauvegardeVedaderir->isVisible());
  EXPECT_FALSE(c.BtnParcourir->isVisible());
  EXPECT_FALSE(c.btnParcourir2->isVisible());
  EXPECT_EQ(c.GroupBoxSauvegardeAuto->y(), TFicheParametreSauvegarde::Marge);
  // The two boxes touch, without the gap of 5 pixels of the single-user form.
  EXPECT_EQ(c.GroupBoxArchivageAuto->y(), c.GroupBoxSauvegardeAuto->geometry().bottom() + 1);

  TFicheParametreSauvegarde& p = Ouvrir(TVariantePageSauvegarde::MonoPoste, true);
  EXPECT_FALSE(p.GroupBoxSauvegardeAuto->isEnabled());
  EXPECT_FALSE(p.GroupBoxArchivageAuto->isEnabled());
  EXPECT_FALSE(p.LabelFrequenceSauvegarde->isEnabled());
  p.GroupBoxArchivageAuto->CaseACocher()->Click();
  EXPECT_EQ(Archivage().Active, 0);
  // Covers the whole test: neither opening the two pages nor the click on the disabled box ran an
  // order.
  EXPECT_EQ(BaseTaches->Ordres, 0);
}

TEST_F(FicheSauvegardeTest, TheTabsMakerFollowsTheKindOfApplication) {
  essai::TConditionsParametresEssai conditions;
  essai::TServicesParametresEssai services;
  TContexteParametres parametres;
  TGroupesParametresClientZOK groupes(parametres, conditions, services);
  groupes.Application = &contexte;
  QWidget hote;
  for (const auto genre : {TGenreApplicationParametres::MonoPoste, TGenreApplicationParametres::Client,
                           TGenreApplicationParametres::Autre}) {
    // The groups were built with this same object, so changing it here is enough for the next page
    // to be made for another kind.
    conditions.Genre = genre;
    // The page is a child of `hote` but is owned by the pointer of this turn. It is deleted first
    // and leaves its parent, so it is not freed twice.
    std::unique_ptr<TBVSkinFrame> page(TFicheParametreSauvegarde::Creer(TDemandePageParametres{&hote, -1, groupes}));
    auto* sauvegarde = dynamic_cast<TFicheParametreSauvegarde*>(page.get());
    if (genre == TGenreApplicationParametres::Autre) {
      EXPECT_EQ(page, nullptr);
      continue;
    }
    ASSERT_NE(sauvegarde, nullptr);
    // Compares two booleans, so it fails both for a client without its form and for a single-user
    // page that received it.
    EXPECT_EQ(dynamic_cast<TFicheParametreSauvegardeClient*>(sauvegarde) != nullptr,
              genre == TGenreApplicationParametres::Client);
    // No application here: no task, both parts left as made.
    EXPECT_FALSE(sauvegarde->Page().SauvegardePresente || sauvegarde->Page().ArchivagePresent);
    EXPECT_EQ(sauvegarde->ComboDelaiSauvegarde->count(), 0);
  }
}

}  // namespace
}  // namespace brevanor
