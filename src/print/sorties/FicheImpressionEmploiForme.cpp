/*
 * Runs the timetable print dialog. Dessiner makes the frames and buttons, still without data;
 * Afficher then sets the defaults, reads the saved parts over them and ties the frames to the
 * report, its printable and its targets. The frames share the same option objects and reach each
 * other through handlers, and CibleChangee brings the rest of the dialog in line with the chosen
 * target. Lancer gives the model a set of actions and lets it conduct the run. A successful run
 * closes the window, and the first close event saves the choices.
 */
#include "print/sorties/FicheImpressionEmploiForme.h"

#include <QCloseEvent>
#include <algorithm>
#include <limits>

#include "kernel/Traduire.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/sorties/CadresImpressionGrilleForme.h"
#include "print/sorties/CadresRenduGrilleForme.h"
#include "print/sorties/DestinatairesEmailForme.h"
#include "print/sorties/EnTeteEmailForme.h"
#include "print/sorties/OptionsFicheEmploiForme.h"
#include "print/timetables/GrillesRessources.h"
#include "print/timetables/ImprimableEmploi.h"
#include "ui/displays/models/ImprimableGroupesDeRessource.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

namespace {
QString Libelle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
constexpr int largeurFiche = 767, hauteurFiche = 610, hauteurHaut = 150, hauteurPages = 370;
}  // namespace

TFicheImpressionEmploi::TFicheImpressionEmploi(TModeleFicheImpressionEmploi modele,
                                               TEnvironnementFicheEmploi environnement, QWidget* owner)
    : TBVSkinFormImpression(owner), Modele(std::move(modele)), Environnement(std::move(environnement)) {
  // The refusal text needs the sources; without them none is set here, and Afficher later stops at
  // its own test.
  if (Environnement.Sources != nullptr) MessageImpressionImpossible = Modele.TexteRefus(*Environnement.Sources);
}

// The design function is registered before the window is created; the caller owns the dialog
// returned.
std::unique_ptr<TFicheImpressionEmploi> TFicheImpressionEmploi::Creer(TModeleFicheImpressionEmploi modele,
                                                                      TEnvironnementFicheEmploi environnement) {
  EnregistrerConstructeurFenetreArrondie("TFicheImpressionEmploi", &TFicheImpressionEmploi::Concevoir);
  return std::unique_ptr<TFicheImpressionEmploi>(
      CreerFenetreArrondie<TFicheImpressionEmploi>(std::move(modele), std::move(environnement)));
}

void TFicheImpressionEmploi::Concevoir(TBVCustomFormArrondie* fenetre) {
  // The registered function receives the general window type, so another kind of window is passed
  // over.
  if (auto* f = dynamic_cast<TFicheImpressionEmploi*>(fenetre)) f->Dessiner();
}

TFicheImpressionEmploi::~TFicheImpressionEmploi() = default;

// Makes and places the controls only. Nothing here reads the environment, which may still lack its
// report or sources.
void TFicheImpressionEmploi::Dessiner() {
  // A print by week gets 60 more pixels of height, 670 against 610; the frames placed below keep
  // their positions.
  resize(largeurFiche, Modele.ParSemaine ? 670 : hauteurFiche);
  SetCaption(QString::fromStdString(Modele.TitreFenetre()));
  QWidget* corps = this;
  const int x0 = contentsRect().left(), y0 = contentsRect().top();
  ChoixDonnees = new TFrameImpGrilleChoixDonnees(corps);
  ChoixDonnees->setGeometry(x0 + 8, y0 + 8, 370, hauteurHaut);
  Cible = new TFrameImpGrilleCible(corps);
  // The width is 767 - 394 = 373, so the frame ends at 386 + 373 = 759, which leaves 8 before the
  // window's nominal width.
  Cible->setGeometry(x0 + 386, y0 + 8, largeurFiche - 394, hauteurHaut);
  Pages = new TBVbsSkinPageControl(corps);
  Pages->setGeometry(x0 + 8, y0 + 8 + hauteurHaut + 4, largeurFiche - 16, hauteurPages);
  OngletContenu = new TBVbsSkinTabSheet(Pages, Libelle("FicImpressionEmploiOngletContenu"));
  OngletDisposition = new TBVbsSkinTabSheet(Pages, Libelle("FicImpressionEmploiOngletDisposition"));
  OngletPresentation = new TBVbsSkinTabSheet(Pages, Libelle("FicImpressionEmploiOngletPresentation"));
  OngletPage = new TBVbsSkinTabSheet(Pages, Libelle("FicImpressionEmploiOngletPage"));
  OngletEmail = new TBVbsSkinTabSheet(Pages, Libelle("FicImpressionEmploiOngletEmail"));
  EnTeteEmail = new TFrameEnTeteEmail(OngletEmail);
  EnTeteEmail->move(8, 8);
  Contenu = new TFrameImpGrilleContenu(OngletContenu);
  Disposition = new TFrameImpGrilleDisposition(OngletDisposition);
  Presentation = new TFrameImpGrillePresentation(OngletPresentation);
  Page = new TFrameImpGrillePage(OngletPage);
  Options = new TFrameImpEmploiOptions(OngletContenu);
  // The line lies 8 + 150 + 4 + 370 + 6 = 538 below the top of the contents.
  const int y = y0 + 8 + hauteurHaut + 4 + hauteurPages + 6;
  BoutonApercu = new TBVbsSkinButton(corps);
  BoutonApercu->SetCaption(Libelle("FicImpressionEmploiApercu"));
  // The three buttons start at 407, 527 and 647. Each is 110 wide in a step of 120, which leaves
  // 10 between them and 10 at the right.
  BoutonApercu->setGeometry(largeurFiche - 3 * 120, y, 110, 26);
  BoutonImprimer = new TBVbsSkinButton(corps);
  // No caption here: it depends on the target, and CibleChangee sets it.
  BoutonImprimer->setGeometry(largeurFiche - 2 * 120, y, 110, 26);
  BoutonFermer = new TBVbsSkinButton(corps);
  BoutonFermer->SetCaption(Libelle("FicImpressionEmploiFermer"));
  BoutonFermer->setGeometry(largeurFiche - 120, y, 110, 26);
  // The result is dropped because Lancer itself closes the window on success; Lancer runs under
  // the kit's handler guard.
  BoutonApercu->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { (void)Lancer(true); }); };
  BoutonImprimer->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { (void)Lancer(false); }); };
  BoutonFermer->OnClick = [this](QWidget*) { close(); };
}

void TFicheImpressionEmploi::Afficher() {
  // The dialog is tied to its data once, and only when these five objects are there. Otherwise
  // affiche_ stays false, which also turns Lancer and Enregistrer into calls without effect.
  if (affiche_ || Environnement.Rapport == nullptr || Environnement.Imprimable == nullptr ||
      Environnement.Cibles == nullptr || Environnement.Sources == nullptr || Environnement.SourceCadres == nullptr)
    return;
  affiche_ = true;
  TRapport& rapport = *Environnement.Rapport;
  TOptionsImprimableEmploi& options = Environnement.Imprimable->GetOptionsEmploi();
  options.ParSemaine = Modele.ParSemaine;
  options.PublicationHTML = Modele.PublicationHTML;
  // The weeks go in opposite directions: a print by week imposes the model's weeks on the options,
  // any other print takes them over from the options.
  if (!Modele.ParSemaine) Modele.Semaines = options.Semaines;
  else options.Semaines = Modele.Semaines;
  // Defaults, then the saved values, each key on its own.
  Modele.Cible = Modele.CibleParDefaut();
  // These two defaults are set ahead of the reading of the saved values: a print of teachers
  // starts without the teacher item, a print of students without the class, group and part item.
  if (Modele.GenreImp() == GenreImpProfesseur) options.Rendu().Professeur.Actif = false;
  if (Modele.GenreImp() == GenreImpEleve) options.Rendu().ClasseGroupePartie.Actif = false;
  // Target 2 is the e-mail one. A missing target, or options of another type, gives null; the
  // e-mail header then has no options, its tab stays hidden and its keys are not written.
  auto* email = dynamic_cast<TOptionsCibleEmailZOK*>(
      Environnement.Cibles->GetCible(2) != nullptr ? Environnement.Cibles->GetCible(2)->OptionsEmail() : nullptr);
  if (email != nullptr) Modele.TextesEmailParDefaut(*email);
  EnTeteEmail->Modele.LibelleAjuster = TraduireOuCle("FicImpressionEmploiEmailAjuster");
  EnTeteEmail->Modele.LibelleImage = TraduireOuCle("FicImpressionEmploiEmailImage");
  EnTeteEmail->Modele.Balises = Modele.BalisesEmail();
  EnTeteEmail->Modele.SetOptionsEmail(email);
  if (Proprietes != nullptr) {
    // Each part read on its own: a node missing from the set leaves that part at its defaults.
    auto lire = [](const std::function<void()>& f) {
      // Only the missing node is absorbed. If the targets' node is absent, for example, the model
      // and the e-mail header are still read, while any other exception leaves Afficher.
      try {
        f();
      } catch (const EExceptionProprieteInexistante&) {
      }
    };
    lire([&] { rapport.LireOptions(*Proprietes); });
    lire([&] { Environnement.Cibles->LireOptions(*Proprietes); });
    lire([&] { Modele.LireProprietes(*Proprietes); });
    lire([&] { EnTeteEmail->Modele.LireProprietes(*Proprietes); });
  }
  // After the reading, so that the header's controls start from the saved values.
  EnTeteEmail->Initialiser();
  // The frames.
  Cible->Initialiser(*Environnement.Cibles, [this] { CibleChangee(); }, [this] { Page->AppliquerMargesCible(); });
  // By now this is the default target or the saved one that replaced it.
  Cible->SetCible(Modele.Cible);
  Page->Initialiser(rapport, nullptr, Modele.PublicationHTML, [] {});
  // Another printer can have other minimum margins, so the page frame works them out again.
  Cible->Modele.SurChangementImprimante = [this] { Page->MargesMinimales(); };
  Disposition->Initialiser(rapport.Options(), options, *Environnement.SourceCadres, nullptr,
                           [this] { Options->ChargerImagesAgencement(); });
  Disposition->setGeometry(4, 4, 640, 150);
  Disposition->CompacterPlages();
  Contenu->Initialiser(options, options.Rendu(), static_cast<std::uint8_t>(Modele.DrapeauxContenu()),
                       [this] { Options->ActualiserComposantes(); });
  Contenu->setGeometry(4, 4, 378, 330);
  Presentation->Initialiser(rapport, *Environnement.SourceCadres, nullptr,
                            [this] { Options->AppliquerLibellesHoraires(Presentation, Disposition); });
  Presentation->setGeometry(4, 4, 740, 360);
  Page->setGeometry(4, 4, 740, 360);
  // The saved choice first: the frame's own rule may move it (an empty extraction opens on all).
  ChoixDonnees->Modele.Choix = Modele.ChoixDonnees;
  ChoixDonnees->Initialiser(*Environnement.Sources, Modele.Genre, false, nullptr,
                            [this] { Options->Modele.AppliquerFiltreCours(); });
  ChoixDonnees->ActualiserNombres();
  // The options frame's model borrows the very objects the other frames edit, so a change made in
  // one is seen by the others. None of these pointers is owned.
  TCadreOptionsEmploi& m = Options->Modele;
  m.OptionsRapport = &rapport.Options();
  m.Options = &options;
  m.Cible = &Cible->Modele;
  m.Contenu = &Contenu->Modele;
  m.Disposition = &Disposition->Modele;
  m.GenreImp = Modele.GenreImp();
  m.AffichageCours = Modele.Genre == 7;
  // At least one period is counted: an empty list gives 1, a list of three gives 3.
  m.NombrePeriodes = static_cast<std::uint32_t>(std::max<std::size_t>(1, Modele.Periodes.size()));
  m.SurApercu = [] {};
  Options->Initialiser();
  Options->setGeometry(384, 4, 362, 330);
  // Filled after the options frame is set up, because the content frame's handler calls into it.
  Contenu->RemplirArbre();
  Cible->AfficherCible();
  // Called directly, so that the report's target, the margins, the button's caption and the e-mail
  // tab agree from the start, whether or not a handler has fired.
  CibleChangee();
  Options->AppliquerLibellesHoraires(Presentation, Disposition);
  // A saved tab number out of range is brought back to the nearest page: with 5 pages, 9 opens the
  // page at index 4 and -1 the first.
  Pages->SetActivePage(Pages->Page(std::clamp(Modele.NumeroOnglet, 0, Pages->PageCount() - 1)));
}

// Brings the dialog in line with the target frame, whose model holds the current choice. The model
// and the report take the new target first, since the margins, caption and options that follow
// depend on it.
void TFicheImpressionEmploi::CibleChangee() {
  Modele.Cible = Cible->Modele.Cible;
  if (Environnement.Rapport != nullptr) Environnement.Rapport->SetCible(Cible->Modele.CibleCourante(), Modele.Cible);
  Page->AppliquerMargesCible();
  BoutonImprimer->SetCaption(QString::fromStdString(TraduireOuCle(TModeleFicheImpressionEmploi::CleBoutonImprimer(Modele.Cible))));
  Options->AfficherEmploisModifies();
  // Both conditions count: an e-mail target without e-mail options has nothing for the tab to
  // edit.
  OngletEmail->SetTabVisible(Modele.Cible == 2 && EnTeteEmail->Modele.Options() != nullptr);
}

// Prepares the actions of one run and leaves their order to the model. The functions borrow this
// call's local variables, so the model must be done with them when its Lancer returns.
TIssueRunFicheEmploi TFicheImpressionEmploi::Lancer(bool apercu) {
  // affiche_ also proves that the report, printable, targets and sources used below are not null.
  if (!affiche_) return TIssueRunFicheEmploi::Echec;
  TRapport& rapport = *Environnement.Rapport;
  TRessourcesGrilles& grilles = Environnement.Imprimable->Grilles();
  TActionsRunFicheEmploi a;
  a.Message = Environnement.Message ? Environnement.Message : [this](const std::string& m) {
    (void)AfficherMessageSkin(false, m, "", 0, MDBOk, this, 0, 0, 0, true);
  };
  // False means no recipients were settled, which is also the answer when the target has no e-mail
  // options. A chooser given by the environment takes the place of the kit's dialog.
  a.ChoisirDestinataires = [this] {
    auto* email = dynamic_cast<TOptionsCibleEmailZOK*>(Cible->Modele.OptionsEmail());
    if (email == nullptr) return false;
    if (Environnement.ChoisirDestinataires) return Environnement.ChoisirDestinataires(*email);
    // The kit's dialog: students and guardians unless the print is of teachers, the teaching
    // team's teachers for groups, classes and parts.
    const std::uint8_t genre = Modele.GenreImp();
    // A print of classes passes true and true, one of students true and false, one of teachers
    // false and false.
    TModeleDestinatairesEmail destinataires(*email, genre != GenreImpProfesseur,
                                            genre == GenreImpGroupe || genre == GenreImpClasse || genre == GenreImpPartie);
    return ExecuterDestinatairesEmail(destinataires, this);
  };
  a.ListerRessources = [&] {
    TTableRessourcesImp table;
    // The choice is read from the frame when the run asks for it, not from the model's copy, which
    // is brought up to date on saving.
    TListeRessourcesImp::RemplirTable(*Environnement.Sources, Modele.Genre, ChoixDonnees->Modele.Choix, &table);
    grilles.SetRessources(table);
  };
  // A direct print is left to the report. A preview does not go through Executer, so its target is
  // begun and ended here by hand.
  a.Executer = [&, apercu] {
    if (!apercu) return rapport.Executer();
    if (rapport.GetCible() != nullptr) rapport.GetCible()->Debuter();
    bool imprime = false;
    try {
      // Without a preview function the result is false.
      imprime = Environnement.Apercu && Environnement.Apercu(rapport);
    } catch (...) {
      // The target has been begun, so it is ended before the exception goes on to the run's
      // handler.
      rapport.TerminerCible();
      throw;
    }
    // The number of copies may have changed in the preview; it is taken back before the target
    // ends.
    Cible->Modele.SynchroniserCopies();
    rapport.TerminerCible();
    return imprime;
  };
  a.Memoriser = [&](std::uint8_t genres) {
    return grilles.MemoriserImpression(genres, std::numeric_limits<double>::infinity());
  };
  a.ExceptionGeree = [&](std::exception_ptr) { return rapport.TraiterException(); };
  const TIssueRunFicheEmploi issue = Modele.Lancer(&Options->Modele, apercu, a);
  // Any other outcome leaves the dialog open with its choices. Closing leads to closeEvent and so
  // to the saving.
  if (issue == TIssueRunFicheEmploi::Reussi) close();
  return issue;
}

// Copies the state of the controls into the model and the options, then writes the four parts that
// Afficher reads. A dialog never set up returns at once and leaves the saved set as it was.
void TFicheImpressionEmploi::Enregistrer() {
  if (!affiche_) return;
  Modele.NumeroOnglet = Pages->TabIndex();
  Modele.ChoixDonnees = ChoixDonnees->Modele.Choix;
  // Must come before the writing below, which takes its values from the options and not from the
  // frame.
  Options->Modele.EnregistrerOptions();
  if (Proprietes == nullptr) return;
  // Emptied after the test and before the first write, so the set holds this save's keys and no
  // older ones.
  Proprietes->Vider();
  (void)Environnement.Rapport->EcrireOptions(*Proprietes);
  Environnement.Cibles->EcrireOptions(*Proprietes);
  Modele.EcrireProprietes(*Proprietes);
  if (EnTeteEmail->Modele.Options() != nullptr) EnTeteEmail->Modele.EcrireProprietes(*Proprietes);
}

void TFicheImpressionEmploi::closeEvent(QCloseEvent* e) {
  // The flag is raised before the saving, so a second close event does not write the options
  // again.
  if (!enregistre_) enregistre_ = true, Enregistrer();
  TBVSkinFormImpression::closeEvent(e);
}

}  // namespace brevanor
