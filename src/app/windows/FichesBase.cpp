/*
 * Asks the user the questions that come up around a base file (recover from a copy, confirm the
 * opening mode, choose a save name) and links file work to the patience window and the main
 * window. TDialoguesBaseZOK builds a dialog for each question, runs it and reduces the answer to
 * mrYes or mrNo, or to a bool and a name. TFenetresRoutinesZOK keeps the patience window in
 * Fenetre, which its text, progress, closing and start methods all test first. Its base events go
 * to the program's main window when there is one and otherwise do nothing.
 */
#include "app/windows/FichesBase.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <cmath>
#include <cstdio>

#include "app/application/BasesVedaderir.h"
#include "app/windows/APropos.h"
#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationGraphique.h"
#include "app/windows/FenetrePrincipale.h"
#include "core/objects/Format.h"
#include "platform/Dates.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/PatienceTravaux.h"

namespace brevanor {

namespace {

QString fichesCle(const char* cle) { return QString::fromStdString(TexteCleBase(cle)); }

// The time of day of a date, "hh:nn:ss" (rounded to the second).
std::string fichesHeure(double date) {
  // Taking the floor rather than truncating keeps the fraction between 0 and 1 even for a negative
  // date: 45000.75 and -0.25 both give 0.75.
  const double jour = date - std::floor(date);
  // 0.75 gives 64800 seconds, "18:00:00". A fraction within half a second of midnight rounds to
  // 86400, and the modulo turns that into 0 so that the hour never reads 24.
  const auto secondes = static_cast<int>(std::lround(jour * 86400.0)) % 86400;
  char texte[16];
  // 3725 seconds give 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, hence "01:02:05". The
  // eight characters and the terminator fit the buffer of 16.
  std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", secondes / 3600, secondes / 60 % 60, secondes % 60);
  return texte;
}

// The label belongs to its Qt parent, so callers keep the pointer without freeing it. The height
// is fixed at 20, which suits one line of text; a taller label has to be resized afterwards.
QLabel* fichesLabel(QWidget* parent, const char* nom, const QString& texte, int x, int y, int largeur) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  l->setGeometry(x, y, largeur, 20);
  return l;
}

}  // namespace

QString TexteDateHeureFichier(double date) {
  return QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", date) + " " + fichesHeure(date));
}

// ---------------------------------------------------------------------------
// TFicheRecuperation

TFicheRecuperation::TFicheRecuperation(QWidget* owner) : TBVCustomBoiteDeDialogue(owner) {}

// The form comes back without its file names and dates: Definir has to be called before Demander.
// With a null owner the caller must free it, as ProposerRecuperation does through its unique_ptr.
TFicheRecuperation* TFicheRecuperation::Creer(QWidget* owner, TBVbsSkinData* skin) {
  auto* f = new TFicheRecuperation(owner);
  f->Initialiser(BoutonBD(BVBYes) | BoutonBD(BVBNo), fichesCle("FicheZOK_RecuperationTitle"), &ClasseCadre<TBVFrame>,
                nullptr, skin);
  return f;
}

void TFicheRecuperation::Construire(TBVBDBoutons boutons, const QString& caption, TClasseCadre cadre,
                                    const QImage* image, TBVbsSkinData* skin) {
  // The base class builds its part first; the client size, the frame and the buttons are used only
  // after that.
  TBVCustomBoiteDeDialogue::Construire(boutons, caption, cadre, image, skin);
  setObjectName("FicheRecuperation");
  SetClientWidth(Largeur);
  SetClientHeight(Hauteur);
  QWidget* c = Cadre();
  // Two rows of caption and value, the statement between them, the question under them.
  LabelBase = fichesLabel(c, "LabelBase", fichesCle("FicheZOK_RecuperationBase"), 10, 10, 60);
  NomDeLaBase = fichesLabel(c, "NomDeLaBase", {}, 75, 10, 200);
  LabelDate = fichesLabel(c, "LabelDate", fichesCle("FicheZOK_RecuperationDate"), 280, 10, 30);
  Date = fichesLabel(c, "Date", {}, 312, 10, 125);
  LabelAffirmation = fichesLabel(c, "LabelAffirmation", fichesCle("FicheZOK_RecuperationAffirmation"), 10, 45, 265);
  LabelDateRecup = fichesLabel(c, "LabelDateRecup", fichesCle("FicheZOK_RecuperationDateRecup"), 280, 45, 30);
  DateRecuperation = fichesLabel(c, "DateRecuperation", {}, 312, 45, 125);
  LabelQuestion = fichesLabel(c, "LabelQuestion", fichesCle("FicheZOK_RecuperationQuestion"), 10, 85, 420);
  LabelQuestion->setWordWrap(true);
  // The question wraps, so it gets twice the height that fichesLabel sets.
  LabelQuestion->resize(420, 40);
  // The button is tested because the set of buttons is a parameter; a box made without it simply
  // skips the renaming.
  if (TBVbsSkinButton* oui = Bouton(BVBYes)) {
    oui->setObjectName("BtnYes");
    oui->SetCaption(fichesCle("FicheZOK_RecuperationOui"));
  }
  if (TBVbsSkinButton* non = Bouton(BVBNo)) {
    non->setObjectName("BtnNo");
    non->SetCaption(fichesCle("FicheZOK_RecuperationNon"));
  }
}

// Writes into labels that Construire creates, so it must run after it. The full paths stay in
// Fichier and Copie, while the form displays only the base's file name and the two dates.
void TFicheRecuperation::Definir(const std::string& fichier, double date, const std::string& copie, double dateCopie) {
  Fichier = fichier;
  Copie = copie;
  DateFichier = date;
  DateCopie = dateCopie;
  NomDeLaBase->setText(QFileInfo(QString::fromStdString(fichier)).fileName());
  Date->setText(TexteDateHeureFichier(date));
  DateRecuperation->setText(TexteDateHeureFichier(dateCopie));
}

// Any result other than mrYes counts as mrNo, so callers have only two cases to handle.
int TFicheRecuperation::Demander() { return ResultatDuBouton(this, Executer()) == mrYes ? mrYes : mrNo; }

// ---------------------------------------------------------------------------
// The open-mode confirmation

QString TexteDateModeOuverture(double date) {
  // The text pattern receives two arguments in this order, the long date and then the time; a
  // translated pattern has to accept both.
  return QString::fromStdString(Formater(TexteCleBase("FicConfirmationModeOuvertureDate"),
                                         {platform::FormaterDate("dddd dd mmmm yyyy", date),
                                          fichesHeure(date)}));
}

std::unique_ptr<TBVConfirmationNCheckBox> CreerConfirmationModeOuverture(const std::string& fichier, double date,
                                                                         TBVbsSkinData* skin) {
  // No owner widget is given, so this pointer alone holds the box until it is returned to the
  // caller.
  std::unique_ptr<TBVConfirmationNCheckBox> boite(
      TBVConfirmationNCheckBox::Creer(nullptr, skin, BoutonBD(BVBYes) | BoutonBD(BVBNo)));
  const QString nomSeul = QFileInfo(QString::fromStdString(fichier)).fileName();
  const QString indent = "   ";
  const std::string motif = TexteCleBase("FicConfirmationModeOuvertureMessageBase");
  // The whole name fits 418 pixels less the indented text of the line around it.
  const QFontMetrics mesure(boite->font());
  // Formatting the pattern with an empty name measures everything on the line except the name. If
  // that takes 150 pixels, 268 remain for the name; if it takes 390, only 28 remain and the floor
  // of 40 below applies instead.
  const int place = 418 - mesure.horizontalAdvance(indent + QString::fromStdString(Formater(motif, {std::string()})));
  // The full path is shortened in the middle, so its start and the end of the file name stay
  // readable. The title uses the bare file name instead.
  const QString court = mesure.elidedText(QString::fromStdString(fichier), Qt::ElideMiddle, std::max(place, 40));
  const QString texte = indent + QString::fromStdString(Formater(motif, {court.toStdString()})) + "\n" + indent +
                        TexteDateModeOuverture(date) + "\n" + indent +
                        fichesCle("FicConfirmationModeOuvertureConfirmation");
  INCheckBox& n = CommeNCheckBox(boite.get());
  n.SetTitreMessage(QString::fromStdString(
      Formater(TexteCleBase("FicConfirmationModeOuvertureTitre"), {nomSeul.toStdString()})));
  n.SetMessage(texte);
  return boite;
}

int ConfirmerModeOuverture(const std::string& fichier, double date, TBVbsSkinData* skin) {
  std::unique_ptr<TBVConfirmationNCheckBox> boite = CreerConfirmationModeOuverture(fichier, date, skin);
  return ResultatDuBouton(boite.get(), boite->Executer()) == mrYes ? mrYes : mrNo;
}

// ---------------------------------------------------------------------------
// TDialoguesBaseZOK

TBVbsSkinData* TDialoguesBaseZOK::SkinFiches() const {
  // A skin set on this object wins over the application's. The cast yields null both when no
  // application exists and when it is not the graphical one, and the dialogs then get a null skin.
  if (Skin != nullptr) return Skin;
  const auto* application = dynamic_cast<const TApplicationClientServeurGraphique*>(ApplicationExistante());
  return application != nullptr ? application->SkinPrincipale() : nullptr;
}

int TDialoguesBaseZOK::ConfirmerModeOuverture(const std::string& fichier, double date) {
  // The namespace is spelled out because the method hides the free function of the same name; an
  // unqualified call would find only the two-argument method and not compile.
  return brevanor::ConfirmerModeOuverture(fichier, date, SkinFiches());
}

int TDialoguesBaseZOK::ProposerRecuperation(const std::string& fichier, double date, const std::string& copie,
                                            double dateCopie) {
  std::unique_ptr<TFicheRecuperation> fiche(TFicheRecuperation::Creer(nullptr, SkinFiches()));
  fiche->Definir(fichier, date, copie, dateCopie);
  return fiche->Demander();
}

// Returns true only with a non-empty name. On cancel `nom` keeps the value it had on entry.
bool TDialoguesBaseZOK::DemanderNomEnregistrement(const std::string& propose, std::string& nom) {
  TCustomizeSaveDialog dialogue(nullptr);
  // The proposed path is split for the dialog: "/bases/a.ZoK" gives the folder "/bases" and the
  // name "a.ZoK". A relative path is resolved against the current directory.
  const QFileInfo info(QString::fromStdString(propose));
  dialogue.Filter = TexteCleBase("EcranPriBases") + " ZOK (*.ZoK)|*.ZoK|";
  dialogue.DefaultExt = TexteCleBase("FicGlobale/DefautExtZoK");
  dialogue.Title = TexteCleBase("WinFichier/EnregistrerSous");
  dialogue.InitialDir = info.absolutePath().toStdString();
  dialogue.FileName = info.fileName().toStdString();
  dialogue.Options = ofOverwritePrompt;
  if (!dialogue.Execute()) return false;
  nom = dialogue.FileName;
  return !nom.empty();
}

// ---------------------------------------------------------------------------
// TFenetresRoutinesZOK

TFenetresRoutinesZOK::~TFenetresRoutinesZOK() { FermerPatience(); }

void TFenetresRoutinesZOK::OuvrirPatience(const std::string& texte, bool afficher) {
  // Fenetre is handed to the free function, and the other patience methods then work on that same
  // member.
  brevanor::OuvrirPatience(QString::fromStdString(texte), afficher, Fenetre);
}

void TFenetresRoutinesZOK::TextePatience(const std::string& texte) {
  if (Fenetre) Fenetre->SetMessage(QString::fromStdString(texte));
}

void TFenetresRoutinesZOK::FermerPatience() {
  // Without a window this does nothing, so the destructor can call it whether or not a patience
  // window was opened.
  if (Fenetre) brevanor::FermerPatience(Fenetre);
}

// This object is itself the progress receiver, but only while a patience window exists. Callers
// must accept null and must not use the pointer beyond this object's life.
IProgressionBase* TFenetresRoutinesZOK::Progression() { return Fenetre ? this : nullptr; }

void TFenetresRoutinesZOK::AfficherAProposEnregistrement() { AfficherAPropos(TAboutBox::ModeBase); }

// Progress texts replace the message of the patience window, sharing the one line that
// TextePatience writes.
void TFenetresRoutinesZOK::AfficherTexte(const std::string& texte) { TextePatience(texte); }

void TFenetresRoutinesZOK::NouvelleBasePrincipale(TNetBase& base) {
  // The main window is looked up again at each event and not stored here, so the code copes with
  // its absence at any moment.
  if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme()) {
    // The window is first set to follow the new base and only then told of its arrival; keep this
    // order.
    fenetre->SuivreBase(&base);
    fenetre->SurNouvelleBase(&base);
  }
}

void TFenetresRoutinesZOK::ApresEnregistrement() {
  if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme()) fenetre->ApresEnregistrement();
}

void TFenetresRoutinesZOK::AvantFermetureBase() {
  if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme()) fenetre->AvantFermetureBase();
}

void TFenetresRoutinesZOK::ActualiserFenetrePrincipale() {
  if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme()) {
    fenetre->MettreAJourTitre();
    fenetre->SuivreFonctionnalites();
  }
}

void TFenetresRoutinesZOK::Demarrer() {
  // Shows a window that already exists and never creates one, so OuvrirPatience has to come first.
  if (Fenetre) Fenetre->Afficher();
}

}  // namespace brevanor
