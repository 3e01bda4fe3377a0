/*
 * Builds the timetable print dialog, binds its frames to a report, runs the print or preview and
 * writes the options back when it closes. The registered maker fills a model and an environment
 * and creates the dialog, whose controls are drawn at once but bound to nothing. The first showing
 * does the rest in Afficher: the report, printable and targets are made if the dialog owns them,
 * defaults are set, saved values are read over them, and the frames are initialised. Modele and
 * Environnement are shared by the methods, and the frames' callbacks bring changes back through
 * CibleChangee, PageChangee and ChoisirSemaines. The flags affiche_, cadresPrets_ and enregistre_
 * keep the order: nothing runs or is saved before binding, and saving happens once.
 */
#include "print/outputs/FicheImpressionEmploiForme.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>
#include <algorithm>
#include <limits>

#include "app/windows/Impression.h"
#include "core/objects/Calendrier.h"
#include "kernel/Traduire.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionRapport.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/CibleMail.h"
#include "print/outputs/CiblePublicationHTML.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "print/outputs/OptionsFicheEmploiForme.h"
#include "print/outputs/SelectionPeriodesForme.h"
#include "print/timetables/models/FichePlanningParSemaine.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "print/timetables/GlobalesAffichage.h"
#include "print/timetables/GrillesRessources.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "ui/displays/models/ImprimableGroupesDeRessource.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/lists/ArbreOptions.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {
QString Libelle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// A group's caption is framed by a space.
QString Groupe(const std::string& cle) { return " " + QString::fromStdString(TraduireOuCle(cle)) + " "; }
// The parent owns the group. Callers pass an empty rectangle for the groups that Disposer or
// PlacerOnglets will place later.
TBVSkinGroupBox* Cadre(QWidget* parent, const QString& titre, const QRect& r) {
  auto* g = new TBVSkinGroupBox(parent);
  g->setFont(PoliceKit("Arial", 8));
  g->SetCaption(titre);
  g->setGeometry(r);
  return g;
}
// A frame's panel moved into its host, shifted, hidden when it was.
void Deplacer(QWidget* w, QWidget* hote, QPoint decalage = {}) {
  // PlacerOnglets calls this again at each layout, so the test also keeps the shift from adding
  // up: a control shifted by -62 moves by that amount once, not at every resize.
  if (w->parentWidget() == hote) return;  // moved already
  // The hidden state is read before setParent, because Qt hides a widget when its parent changes.
  // isHidden gives the widget's own state, whereas isVisible would also be false merely because
  // the window is not on screen yet.
  const bool cache = w->isHidden();
  const QPoint p = w->pos() + decalage;
  w->setParent(hote);
  w->move(p);
  w->setVisible(!cache);
}
constexpr int largeurFiche = 767, hauteurFiche = 610, hauteurSemaines = 60, hauteurHaut = 176,
              largeurChoix = 310, hauteurBoutons = 26;
}  // namespace

TFicheImpressionEmploi::TFicheImpressionEmploi(TModeleFicheImpressionEmploi modele,
                                               TEnvironnementFicheEmploi environnement, QWidget* owner)
    : TBVSkinFormImpression(owner), Modele(std::move(modele)), Environnement(std::move(environnement)) {
  // The refusal text is worked out at construction, from the sources alone, before any report
  // exists. Without sources the message stays as it was.
  if (Environnement.Sources != nullptr) MessageImpressionImpossible = Modele.TexteRefus(*Environnement.Sources);
}

std::unique_ptr<TFicheImpressionEmploi> TFicheImpressionEmploi::Creer(TModeleFicheImpressionEmploi modele,
                                                                      TEnvironnementFicheEmploi environnement) {
  // The layout function is registered under the class name before the window is made, so that it
  // is in place for the creation. The dialog returned has its controls, but their frames stay
  // unbound until Afficher runs.
  EnregistrerConstructeurFenetreArrondie("TFicheImpressionEmploi", &TFicheImpressionEmploi::Concevoir);
  return std::unique_ptr<TFicheImpressionEmploi>(
      CreerFenetreArrondie<TFicheImpressionEmploi>(std::move(modele), std::move(environnement)));
}

void TFicheImpressionEmploi::Concevoir(TBVCustomFormArrondie* fenetre) {
  if (auto* f = dynamic_cast<TFicheImpressionEmploi*>(fenetre)) f->Dessiner();
}

// What the dialog owns when the program made it: the report with its printable, the targets,
// their services and the frames' view of the base.
struct TPropresFicheEmploi {
  TFabriqueFicheEmploi Fabrique;
  TNetBase* Base = nullptr;
  // Members are destroyed in reverse order, so the services outlive the report. That order alone
  // would also destroy Adresses and Noms, which were handed to the targets, before Cibles; the
  // dialog's destructor therefore empties Cibles itself first.
  std::unique_ptr<TServicesRapportListeZOK> Services;
  TPossede<TRapport> Rapport;
  std::unique_ptr<TListeCibleRapport> Cibles;
  std::unique_ptr<TSourceCadresGrilleBase> SourceCadres;
  std::unique_ptr<TNomsPublicationBase> Noms;
  std::unique_ptr<TAdressesEmailEmploiBase> Adresses;
};

TFicheImpressionEmploi::~TFicheImpressionEmploi() {
  // A dialog whose report came from its caller has no Propres, and one that was not shown has no
  // report in it. Neither has anything to undo here, and Qt deletes the body with the window.
  if (Propres == nullptr || Propres->Rapport == nullptr) return;
  // The frames hold the report's options: they go first, then the targets.
  delete Corps;
  Corps = nullptr;
  // The report was given a target by CibleChangee, and Cibles owns that target. The report is
  // detached before the list is destroyed so that it does not keep a pointer to a deleted target.
  Propres->Rapport->SetCible(nullptr, 0);
  Propres->Cibles.reset();
}

// Binding comes before the base class handles the event, so the window appears with its values in
// place. Show events can come several times; affiche_ makes Afficher do its work once, while a
// dialog that could not be bound tries again at the next one.
void TFicheImpressionEmploi::showEvent(QShowEvent* e) {
  Afficher();
  TBVSkinFormImpression::showEvent(e);
}

// Must run before the model and the environment are moved into the dialog. Without a base the
// environment keeps the days and fortnights it had; PreparerDomaine later uses them for the week
// control.
void AnneeFicheEmploi(TNetBase* base, TModeleFicheImpressionEmploi& m, TEnvironnementFicheEmploi& e) {
  if (base == nullptr) return;
  const TAnneeFicheEmploi annee = RemplirAnneeFicheEmploi(base, m);
  e.PremierJour = annee.PremierJour;
  e.DernierJour = annee.DernierJour;
  e.Quinzaines = annee.Quinzaines;
}

// The mode from the print definition's codes, the course display's settings, then the report,
// its printable of the print kind and the targets of the mode.
void TFicheImpressionEmploi::PreparerPropres() {
  TPropresFicheEmploi& p = *Propres;
  // Propres must not be null, which Afficher tests. An existing report means the work is done;
  // without a context no report is made here, and Afficher stops at its own tests unless the
  // environment was already complete.
  if (p.Rapport != nullptr || p.Fabrique.Contexte == nullptr) return;
  // Without a definition the two flags keep the model's values. They are read before the targets
  // are made because PublicationHTML decides which targets exist.
  if (TDefFormImpression* d = DefinitionDeFiche(*this)) {
    Modele.ParSemaine = d->ContientPartie("ZOKACTUALISE");
    Modele.PublicationHTML = d->ContientPartie(CleImpressionPublication);
  }
  // The course display has its own bag of options, found by name. It replaces the dialog's bag
  // here, before Afficher reads it, and Enregistrer later writes to the same one. If the bag is
  // null, options are neither read nor written.
  if (Modele.Genre == 7 && p.Fabrique.ProprietesParNom && !Modele.NomProprietesAffichageCours().empty())
    Proprietes = p.Fabrique.ProprietesParNom(Modele.NomProprietesAffichageCours());
  // A function or printer absent from the factory gets a default: the application's printer, no
  // common data, default preferences.
  p.Services = std::make_unique<TServicesRapportListeZOK>(
      p.Fabrique.Imprimante != nullptr ? *p.Fabrique.Imprimante : ImprimanteZoK(),
      p.Fabrique.Communes ? p.Fabrique.Communes() : nullptr, p.Fabrique.Preferences ? p.Fabrique.Preferences() : TPreferencesImpression{});
  p.Services->Proprietaire = this;
  p.Rapport = CreerPossede<TRapportGrilleEmploi>(*p.Fabrique.Contexte);
  const TReglagesGrilleEcole reglages =
      p.Base != nullptr && p.Base->Contexte() != nullptr ? ReglagesGrilleEcole(*p.Base->Contexte()) : TReglagesGrilleEcole{};
  // The namespace is written out because inside this class a plain Creer would find the static
  // member of that name instead of the function template. The report owns the printable, so the
  // pointer kept in the environment is valid as long as the report is.
  Environnement.Imprimable =
      brevanor::Creer<TImprimableEmploi>(*p.Rapport, CreerPossede<TRessourcesGrilles>(p.Base, Modele.GenreImp()), reglages);
  TOptionsImprimableEmploi& o = Environnement.Imprimable->GetOptionsEmploi();
  o.Semaines = TGlobalesAffichage::GetSemaines(p.Base);
  o.Periode = TGlobalesAffichage::GetPeriode(p.Base);
  // The options and the model start with the same weeks. Afficher later copies one over the other,
  // in a direction that depends on ParSemaine.
  Modele.Semaines = o.Semaines;
  p.Cibles = std::make_unique<TListeCibleRapport>();
  if (Modele.PublicationHTML) {
    p.Noms = std::make_unique<TNomsPublicationBase>(p.Base);
    auto cible = CreerPossede<TCiblePublicationHTMLEmploi>(
        p.Rapport.get(), Modele.GenrePublication(),
        TDossierPublication(p.Fabrique.DossierPublication ? p.Fabrique.DossierPublication() : std::string(),
                            p.Fabrique.IndexPublication ? p.Fabrique.IndexPublication() : std::string("index.html")),
        *p.Noms);
    // The kind folder of the display published (the classes' for the classes display).
    cible->DossierCourant = TConvertisseurGenre::DossierAffichageCourant(Modele.Genre, Modele.GenreImpAffiche);
    cible->Construire();
    // A publication has this one target, at index 4, and no printer, PDF or e-mail target. The
    // list takes ownership here, so the folder is set and Construire called before the move.
    p.Cibles->SetCible(std::move(cible), 4);
  } else {
    // The printer and the PDF targets, and the e-mail target when the program gives a sender.
    p.Adresses = std::make_unique<TAdressesEmailEmploiBase>(p.Base);
    RemplirCiblesEmploi(Modele, *p.Rapport, *p.Cibles, *p.Services,
                        p.Fabrique.Imprimante != nullptr ? *p.Fabrique.Imprimante : ImprimanteZoK(), p.Fabrique.Envoi,
                        p.Adresses.get());
  }
  p.SourceCadres = std::make_unique<TSourceCadresGrilleBase>(p.Base);
  // The environment receives plain pointers to what Propres owns. From here on the other methods
  // work the same way whether the report belongs to the dialog or was supplied by the caller.
  Environnement.Rapport = p.Rapport.get();
  Environnement.Cibles = p.Cibles.get();
  Environnement.SourceCadres = p.SourceCadres.get();
  Environnement.Base = p.Base;
  TServicesRapportListeZOK* services = p.Services.get();
  // Modele.Cible is read when the preview runs, not now, so the preview follows the target
  // selected at that moment.
  Environnement.Apercu = [this, services](TRapport& r) { return services->Apercu(r, Modele.Cible, {}); };
  // Dessiner ran at creation, before ParSemaine was read from the print definition, so the week
  // group may still be missing. The null test prevents a second one. Afficher then enlarges the
  // window and has the group placed.
  if (Modele.ParSemaine && GroupBoxDefinitionPeriode == nullptr) DessinerSemaines();
  SetCaption(QString::fromStdString(Modele.TitreFenetre()));
}

namespace {

// No resource can be listed: the dialog refuses to open.
struct TSourcesEmploiAbsentes : ISourcesRessourcesImp {
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override { return {}; }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

}  // namespace

void EnregistrerFicheImpressionEmploi(TFabriqueFicheEmploi fabrique) {
  // Registering with no context withdraws the dialog: the class is taken out of the registry
  // instead of being left with a maker that could build no report.
  if (fabrique.Contexte == nullptr) {
    RetirerClasseFiche("TFicheImpressionEmploi");
    return;
  }
  // The factory is captured by copy and its functions are called each time a dialog is made. Each
  // dialog therefore gets the base, the kind and the sources of that moment, not those of the
  // registration.
  EnregistrerClasseFiche("TFicheImpressionEmploi", [fabrique]() -> QWidget* {
    // Static because the environment keeps a plain pointer to it, which has to remain valid after
    // this function returns.
    static TSourcesEmploiAbsentes absentes;
    auto propres = std::make_unique<TPropresFicheEmploi>();
    propres->Fabrique = fabrique;
    propres->Base = fabrique.Base ? fabrique.Base() : nullptr;
    TModeleFicheImpressionEmploi m;
    m.Genre = fabrique.Genre ? fabrique.Genre() : 2;
    TEnvironnementFicheEmploi e;
    AnneeFicheEmploi(propres->Base, m, e);
    e.Sources = fabrique.Sources ? fabrique.Sources() : nullptr;
    if (e.Sources == nullptr) e.Sources = &absentes;
    // The course display: the kind and the name of the resource it shows.
    std::vector<TEntreeRessourceImp> affichees;
    // The list is filled by the call in the middle of the condition, so the order of the tests
    // matters. If several resources are shown, the first one gives the kind and the name.
    if (m.Genre == 7 && e.Sources->RessourcesAffichage(affichees) && !affichees.empty()) {
      m.GenreImpAffiche = affichees.front().Genre;
      m.NomRessourceAffichee = NomDocumentRessourceImp(propres->Base, affichees.front().Numero, affichees.front().Genre);
    }
    auto fiche = TFicheImpressionEmploi::Creer(std::move(m), std::move(e));
    // Attached after the creation, which only draws; PreparerPropres picks it up at the first
    // showing. The release below hands the dialog to the caller as a plain pointer.
    fiche->Propres = std::move(propres);
    return fiche.release();
  });
}

void TFicheImpressionEmploi::Dessiner() {
  SetCaption(QString::fromStdString(Modele.TitreFenetre()));
  // Everything in a body laid out at the window's client area, whatever the title's height.
  Corps = new QWidget(this);
  // Its caption is the mode's, given when the options are shown.
  GroupBoxChoixDonnees = Cadre(Corps, {}, QRect(8, 8, largeurChoix, hauteurHaut));
  GroupBoxCible = Cadre(Corps, {}, {});
  // The family's frames and tabs, the data choice and the target in their groups.
  CreerCadres(Corps, {}, {}, {});
  // These two frames go into their groups once, here; the groups of the other frames are spread
  // over the tabs by PlacerOnglets.
  Deplacer(ChoixDonnees, GroupBoxChoixDonnees);
  ChoixDonnees->setGeometry(4, 16, largeurChoix - 8, 80);
  Deplacer(Cible, GroupBoxCible);
  Cible->FormatSousSortie = true;
  Options->hide();  // its groups go into the tabs
  Visualisation = new TBVSkinImpressionPrevi(OngletDisposition);
  Visualisation->setObjectName("Visualisation1");
  Visualisation->SetTypeDessin(TTypeDessin::EmploiDuTemps);
  if (Modele.ParSemaine) DessinerSemaines();
  // The buttons are made before the call to Disposer below, because Disposer does nothing while
  // BoutonFermer is null.
  CreerBoutons(Corps, 0, largeurFiche, 110,
               [this](bool apercu) { ProtegerGestionnaire([this, apercu] { (void)Lancer(apercu); }); });
  OnResize = [this] { Disposer(); };
  resize(largeurFiche, hauteurFiche + (Modele.ParSemaine ? hauteurSemaines : 0));
  Disposer();
}

void TFicheImpressionEmploi::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  Disposer();
}

// The top groups, the tabs, the week group and the buttons at the body's size.
void TFicheImpressionEmploi::Disposer() {
  // Resize events can arrive before the controls exist. For a body of 767 by 610, the inner width
  // is 751, the target group starts at 322 and is 437 wide, the buttons are at y 576 and the tabs
  // run from 188 for 382 pixels. By week, a body 60 pixels higher gives tabs of 378 and puts the
  // week group at 570, ending 6 pixels above the buttons.
  if (Corps == nullptr || BoutonFermer == nullptr) return;
  Corps->setGeometry(contentsRect());
  const int largeur = Corps->width() - 16;
  GroupBoxCible->setGeometry(8 + largeurChoix + 4, 8, largeur - largeurChoix - 4, hauteurHaut);
  Cible->setGeometry(4, 6, GroupBoxCible->width() - 8, hauteurHaut - 10);
  // The output panels across the frame, the format being under them.
  for (QWidget* w : {Cible->PanneauImprimante, Cible->PanneauEmail, Cible->PanneauPDF})
    w->resize(Cible->width(), w->height());
  const int yBoutons = Corps->height() - 8 - hauteurBoutons;
  const int yPages = 8 + hauteurHaut + 4;
  const int hauteurPages = yBoutons - 6 - yPages - (Modele.ParSemaine ? hauteurSemaines + 4 : 0);
  Pages->setGeometry(8, yPages, largeur, hauteurPages);
  PlacerOnglets(largeur - 6, hauteurPages - 30);
  if (GroupBoxDefinitionPeriode != nullptr) {
    GroupBoxDefinitionPeriode->setGeometry(8, yPages + hauteurPages + 4, largeur, hauteurSemaines);
    // The left part holds the period label and button when they are shown. With an inner width of
    // 751 the week control is 623 wide beside them and 683 without them.
    const int gauche = Modele.ChoixPeriodesVisible() ? 120 : 60;
    DomaineImpression->setGeometry(gauche, 14, largeur - gauche - 8, hauteurSemaines - 18);
  }
  // Three slots of 118 pixels, a button of 110 and a gap of 8, set against the right margin. With
  // an inner width of 751 the buttons are at 413, 531 and 649, the last one ending at 759.
  BoutonApercu->setGeometry(8 + largeur - 3 * 118 + 8, yBoutons, 110, hauteurBoutons);
  BoutonImprimer->setGeometry(8 + largeur - 2 * 118 + 8, yBoutons, 110, hauteurBoutons);
  BoutonFermer->setGeometry(8 + largeur - 118 + 8, yBoutons, 110, hauteurBoutons);
  if (affiche_) Options->Montrer();
}

// The frames' panels and the dialog's own groups in their tabs (tab pages of l x h).
void TFicheImpressionEmploi::PlacerOnglets(int l, int h) {
  // The data choice group: the only-modified box under the counts, the course display's
  // panel in the group's place.
  Deplacer(Options->CheckBoxImpressionZOKModifie, GroupBoxChoixDonnees);
  Options->CheckBoxImpressionZOKModifie->setGeometry(8, 104, largeurChoix - 16, 30);
  // The panel is a child of the body and not of the group whose place it takes: Afficher hides the
  // group when the panel is shown, and hiding a parent hides its children.
  Deplacer(Options->PanelCours, Corps);
  Options->PanelCours->setGeometry(GroupBoxChoixDonnees->geometry());

  // Content: the title and the availability marks, the course information, then the content
  // options (courses to print, complementary information, priorities).
  const int colonneA = 252, colonneB = 226;
  Deplacer(Options->GroupBoxTitre, OngletContenu);
  Options->GroupBoxTitre->setGeometry(4, 4, colonneA, 150);
  GroupBoxIndisponibilites = Contenu->GroupeMarques;
  Deplacer(GroupBoxIndisponibilites, OngletContenu);
  GroupBoxIndisponibilites->SetCaption(Groupe("FicImpressionEmploiIndisponibilites"));
  GroupBoxIndisponibilites->setGeometry(4, 158, colonneA, h - 162);
  GroupBoxInfosCours = Contenu->GroupeArbre;
  Deplacer(GroupBoxInfosCours, OngletContenu);
  GroupBoxInfosCours->SetCaption(Groupe("FicImpressionEmploiInfosDansCours"));
  GroupBoxInfosCours->setGeometry(8 + colonneA, 4, colonneB, h - 8);
  Contenu->TreeControlRenduCours->setGeometry(8, 18, colonneB - 16, h - 8 - 26);
  // The casts give the braced list a single element type; the loop could not deduce one from
  // pointers to different classes.
  for (QWidget* g : {static_cast<QWidget*>(Options->GroupBoxCoursAImprimer),
                     static_cast<QWidget*>(Options->GroupBoxInfosComplementaires),
                     static_cast<QWidget*>(Options->GroupBoxPriorite)})
    Deplacer(g, OngletContenu);
  // The priorities in their own group: the content frame stacks them there from its top.
  for (QWidget* c : {static_cast<QWidget*>(Contenu->CBPriorite1), static_cast<QWidget*>(Contenu->CBPriorite2),
                     static_cast<QWidget*>(Contenu->CBPrioriteLegende)})
    Deplacer(c, Options->GroupBoxPriorite);
  const int xOptions = 12 + colonneA + colonneB;
  // The options take what the two columns leave. For a page of 745 by 352, they start at 490 and
  // are 251 wide and 344 high, so the priority boxes below become 235 wide.
  Options->ZoneContenu = QRect(xOptions, 4, l - xOptions - 4, h - 8);
  for (QWidget* c : {static_cast<QWidget*>(Contenu->CBPriorite1), static_cast<QWidget*>(Contenu->CBPriorite2),
                     static_cast<QWidget*>(Contenu->CBPrioriteLegende)})
    c->resize(Options->ZoneContenu.width() - 16, c->height());
  // The groups moved out have other parents now, so hiding the frame does not hide them. The frame
  // itself must stay alive, since Afficher initialises it and fills its tree.
  Contenu->hide();

  // Layout: the arrangement, the axes and the orientation beside it, the ranges with the grid
  // footer and the useful hours under them.
  Deplacer(Options->GroupBoxDispoBlocs, OngletDisposition);
  Options->GroupBoxDispoBlocs->setGeometry(4, 4, 376, 214);
  const int xDroite = 384, lDroite = l - xDroite - 4;
  // This method runs at each layout, so the dialog's own groups are created, and the ranges
  // compacted, the first time only. The geometry after this block is recomputed every time.
  if (GroupBoxAxes == nullptr) {
    GroupBoxAxes = Cadre(OngletDisposition, Groupe("FicImpressionEmploiAxes"), {});
    GroupBoxOrientation = Cadre(OngletDisposition, Groupe("FicImpressionEmploiOrientation"), {});
    GroupBoxPlageAImprimer = Cadre(OngletDisposition, Groupe("FicImpressionEmploiPlagesAImprimer"), {});
    GroupBoxPolice = Cadre(OngletPresentation, Groupe("FicImpressionEmploiPolice"), {});
    PanneauAxes = new QWidget(GroupBoxAxes);
    Disposition->CompacterPlages();
  }
  GroupBoxAxes->setGeometry(xDroite, 4, lDroite, 72);
  QWidget* axes = PanneauAxes;
  axes->setGeometry(0, 12, lDroite, 56);
  // The controls keep the coordinates they had in their former parent. The panel, placed 12 pixels
  // down in the group, brings them below the caption together.
  for (QWidget* w : std::initializer_list<QWidget*>{
           Disposition->LabelEnColonne, Disposition->LabelEnLigne, Disposition->PanneauJours, Disposition->PanneauHeures,
           Disposition->BtnPermuterAxesFlecheHaut, Disposition->BtnPermuterAxesFlecheBas, Disposition->CBEnHaut,
           Disposition->CBEnBas, Disposition->CBAGauche, Disposition->CBADroite})
    Deplacer(w, axes);
  // The side boxes at their captions' width, the right ones nearer.
  for (TBVSkinCheckBox* c : {Disposition->CBEnHaut, Disposition->CBEnBas, Disposition->CBAGauche, Disposition->CBADroite})
    c->SetAutoSize(true);
  Disposition->CBEnHaut->move(204, Disposition->CBEnHaut->y());
  Disposition->CBAGauche->move(204, Disposition->CBAGauche->y());
  Disposition->CBEnBas->move(280, Disposition->CBEnBas->y());
  Disposition->CBADroite->move(280, Disposition->CBADroite->y());
  // The orientation with the page preview beside it, down to the arrangement's bottom.
  constexpr int largeurOrientation = 184;
  GroupBoxOrientation->setGeometry(xDroite, 80, largeurOrientation, 44);
  // Without the orientation group the preview takes its place. For a page 745 wide it starts at
  // 572 and is 169 wide beside the group, or starts at 384 and is 357 wide alone.
  const int xApercu = Options->Modele.OrientationVisible ? xDroite + largeurOrientation + 4 : xDroite;
  Visualisation->setGeometry(xApercu, 80, xDroite + lDroite - xApercu, 138);
  // The panel holding the two radio buttons moves as a whole. It stays their parent, so asking for
  // it again at the next layout gives the same widget.
  Deplacer(Disposition->RadioButtonPortrait->parentWidget(), GroupBoxOrientation);
  QWidget* orientations = Disposition->RadioButtonPortrait->parentWidget();
  orientations->setGeometry(8, 18, largeurOrientation - 16, orientations->height());
  for (TBVSkinRadioButton* r : {Disposition->RadioButtonPortrait, Disposition->RadioButtonPaysage}) r->SetAutoSize(true);
  Disposition->RadioButtonPaysage->move(84, Disposition->RadioButtonPaysage->y());
  GroupBoxPlageAImprimer->setGeometry(4, 222, l - 8, 72);
  // The shift brings these controls from their height in the frame to the top of the group: one at
  // y 80 lands at y 18. The absolute positions set elsewhere can be repeated, but this relative
  // one relies on Deplacer acting once.
  for (QWidget* w : std::initializer_list<QWidget*>{Disposition->LabelDu, Disposition->ComboBoxJourDebut, Disposition->LabelAu,
                                                    Disposition->ComboBoxJourFin, Disposition->LabelDe,
                                                    Disposition->ComboBoxHeureDebut, Disposition->LabelA,
                                                    Disposition->ComboBoxHeureFin})
    Deplacer(w, GroupBoxPlageAImprimer, QPoint(0, 18 - 80));
  // The grid footer and the useful hours on one line under the ranges.
  Deplacer(Options->PanneauPlages, GroupBoxPlageAImprimer);
  Options->PanneauPlages->setGeometry(0, 40, l - 16, 24);
  Options->CheckBoxPlagesUtiles->SetAutoSize(true);
  Options->CheckBoxPlagesUtiles->move(430, 4);
  Disposition->hide();

  // Presentation: the fonts, the hours and the lines, the colours, the footnotes.
  GroupBoxPolice->setGeometry(4, 4, 316, h - 8);
  const std::pair<TBVSkinGroupBox*, const char*> groupes[] = {
      {Presentation->GroupeHoraires, "FicImpressionEmploiHoraires"},
      {Presentation->GroupeLignes, "FicImpressionEmploiLignesAImprimer"},
      {Presentation->GroupeCouleurs, "FicImpressionEmploiCouleurDesCours"}};
  for (const auto& [g, cle] : groupes) {
    Deplacer(g, OngletPresentation);
    g->SetCaption(Groupe(cle));
  }
  GroupBoxHoraires = Presentation->GroupeHoraires;
  GroupBoxLignesGrille = Presentation->GroupeLignes;
  GroupBoxCouleurs = Presentation->GroupeCouleurs;
  GroupBoxHoraires->setGeometry(324, 4, 200, 108);
  GroupBoxLignesGrille->setGeometry(324, 116, 200, 106);
  GroupBoxCouleurs->setGeometry(528, 4, l - 532, 218);
  // Here the frame itself moves into the font group instead of being hidden, as it still holds the
  // font controls. Its other groups were taken out by the loop above.
  Deplacer(Presentation, GroupBoxPolice);
  Presentation->setGeometry(6, 12, 304, h - 8 - 16);
  Deplacer(Options->GroupBoxRenvois, OngletPresentation);
  Options->GroupBoxRenvois->setGeometry(324, 226, l - 328, 86);

  Page->setGeometry(4, 4, l - 8, h - 8);
}

void TFicheImpressionEmploi::DessinerSemaines() {
  GroupBoxDefinitionPeriode = Cadre(Corps, Groupe("FicImpressionEmploiDefinitionPeriode"), {});
  LabelTitrePeriodes = new QLabel(Libelle("FicImpressionEmploiPeriodes") + " :", GroupBoxDefinitionPeriode);
  LabelTitrePeriodes->setFont(PoliceKit("Arial", 8));
  LabelTitrePeriodes->setGeometry(8, 16, 70, 17);
  LabelPeriodes = new QLabel(GroupBoxDefinitionPeriode);
  LabelPeriodes->setFont(PoliceKit("Arial", 8, true));
  LabelPeriodes->setGeometry(8, 36, 78, 17);
  BtnPeriode = new TBVbsSkinButton(GroupBoxDefinitionPeriode);
  BtnPeriode->setGeometry(88, 24, 24, 22);
  BtnPeriode->SetGlyph(ImageParNom("Btn3Points"));
  BtnPeriode->setToolTip(Libelle("FicImpressionEmploi_RS_HintPeriodes"));
  BtnPeriode->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { ChoisirPeriodes(); }); };
  DomaineImpression = new TObjetDomaine(GroupBoxDefinitionPeriode);
  DomaineImpression->SetOptionDomaine(OdSansBouton);
  // There is a single domain, numbered from 1, which is why the other methods ask for
  // GetDomaine(1).
  DomaineImpression->SetNombreDomaines(1);
  DomaineImpression->SetSemainesCalendaires(true);
  DomaineImpression->SetCellHint(true);
  // The cells in the colours of their fortnights (see PreparerDomaine).
  DomaineImpression->SetAvecCouleursParametrables(true);
  QFont nombres = PoliceKit("Arial", 8, true);
  DomaineImpression->SetFontNombres(nombres);
}

void TFicheImpressionEmploi::Afficher() {
  // Runs before the tests below because it fills the pointers they check. If one is still missing,
  // the dialog stays unbound, and Lancer and Enregistrer then do nothing.
  if (!affiche_ && Propres != nullptr) PreparerPropres();
  if (affiche_ || Environnement.Rapport == nullptr || Environnement.Imprimable == nullptr ||
      Environnement.Cibles == nullptr || Environnement.Sources == nullptr || Environnement.SourceCadres == nullptr)
    return;
  // Set once binding is certain. A later show event then cannot put the saved values back over
  // what the user has changed.
  affiche_ = true;
  // The window's size, its title's height now known.
  resize(largeurFiche, hauteurFiche + (Modele.ParSemaine ? hauteurSemaines : 0));
  TRapport& rapport = *Environnement.Rapport;
  TOptionsImprimableEmploi& options = Environnement.Imprimable->GetOptionsEmploi();
  options.ParSemaine = Modele.ParSemaine;
  options.PublicationHTML = Modele.PublicationHTML;
  // By week, the model's weeks are the ones printed and go into the options. Otherwise the options
  // already hold the weeks to print and the model follows them.
  if (!Modele.ParSemaine) Modele.Semaines = options.Semaines;
  else options.Semaines = Modele.Semaines;
  // Defaults, then the saved values, each key on its own.
  // Defaults: one grid per page, the report's title, the target of the mode, the renderer
  // without what the grid's owner makes obvious.
  options.NombreGrilleXOption = options.NombreGrilleYOption = 1;
  rapport.Options().TitreRapport = TraduireOuCle("WinMenusDonnees");
  Modele.Cible = Modele.CibleParDefaut();
  if (Modele.GenreImp() == GenreImpProfesseur) options.Rendu().Professeur.Actif = false;
  if (Modele.GenreImp() == GenreImpSalle) options.Rendu().Salle.Actif = false;
  if (Modele.GenreImp() == GenreImpEleve) options.Rendu().ClasseGroupePartie.Actif = false;
  PreparerEnTeteEmail(*Environnement.Cibles, Modele);
  // The e-mail header has to be prepared first, since it is one of the parts read here. The parts
  // are the same four that Enregistrer writes. Without a bag the defaults above remain.
  if (Proprietes != nullptr) LirePartiesFicheEmploi(*Proprietes, {rapport, *Environnement.Cibles, Modele, *EnTeteEmail});
  EnTeteEmail->Initialiser();
  // The frames.
  Cible->Initialiser(*Environnement.Cibles, [this] { CibleChangee(); }, [this] {
    Page->AppliquerMargesCible();
    PageChangee();
  });
  Cible->SetCible(Modele.Cible);
  Page->Initialiser(rapport, Visualisation, Modele.PublicationHTML, [this] { PageChangee(); });
  Cible->Modele.SurChangementImprimante = [this] { Page->MargesMinimales(); };
  Disposition->Initialiser(rapport.Options(), options, *Environnement.SourceCadres, Visualisation, [this] {
    Page->AppliquerMargesCible();
    PageChangee();
    Options->ChargerImagesAgencement();
  });
  Contenu->Initialiser(options, options.Rendu(), static_cast<std::uint8_t>(Modele.DrapeauxContenu()),
                       [this] { Options->ActualiserComposantes(); });
  Presentation->Initialiser(rapport, *Environnement.SourceCadres, Visualisation, [this] {
    Disposition->RemplirHoraires();
    ActualiserApercu();
    Options->AppliquerLibellesHoraires(Presentation, Disposition);
  });
  // The saved choice first: the frame's own rule may move it (an empty extraction opens on all).
  ChoixDonnees->Modele.Choix = Modele.ChoixDonnees;
  ChoixDonnees->Initialiser(*Environnement.Sources, Modele.Genre, false, nullptr,
                            [this] { Options->Modele.AppliquerFiltreCours(); });
  ChoixDonnees->ActualiserNombres();
  LierOptions(rapport, options, [this] { ActualiserApercu(); });
  TCadreOptionsEmploi& m = Options->Modele;
  m.GenreImp = Modele.GenreImp();
  m.AffichageCours = Modele.Genre == 7;
  // At least one period is counted: an empty list gives 1, a list of three gives 3.
  m.NombrePeriodes = static_cast<std::uint32_t>(std::max<std::size_t>(1, Modele.Periodes.size()));
  m.NomRessourceAffichee = Modele.NomRessourceAffichee;
  Options->Initialiser();
  GroupBoxChoixDonnees->SetCaption(Groupe(Options->Modele.CleChoixDonnees()));
  GroupBoxChoixDonnees->setVisible(!m.PanneauAffichageCoursVisible);
  Contenu->RemplirArbre();
  Cible->AfficherCible();
  // While the frames were being bound, CibleChangee stopped before its orientation part. With the
  // flag set, the call below runs it to the end.
  cadresPrets_ = true;
  CibleChangee();
  Options->AppliquerLibellesHoraires(Presentation, Disposition);
  // The orientation and the footnotes are not the publication's.
  GroupBoxOrientation->setVisible(Options->Modele.OrientationVisible);
  Disposer();  // the preview takes the orientation's place when it is hidden
  if (Modele.ParSemaine) PreparerDomaine();
  PageChangee();
  // The saved tab number may not fit the present tabs: with four pages, 6 opens the last one,
  // index 3, and a negative number opens the first.
  Pages->SetActivePage(Pages->Page(std::clamp(Modele.NumeroOnglet, 0, Pages->PageCount() - 1)));
  BoutonImprimer->setFocus();
}

void TFicheImpressionEmploi::PreparerDomaine() {
  const bool periodes = Modele.ChoixPeriodesVisible();
  for (QWidget* w : {static_cast<QWidget*>(BtnPeriode), static_cast<QWidget*>(LabelPeriodes),
                     static_cast<QWidget*>(LabelTitrePeriodes)})
    w->setVisible(periodes);
  Disposer();  // without the period choices the week control is 60 pixels wider
  const std::string format = platform::ParametresRegionaux()->FormatDateCourte;
  // The control takes its dates as text, so they are written in the short date format of the
  // regional settings.
  DomaineImpression->SetPremierJour(QString::fromStdString(platform::FormaterDate(format, Environnement.PremierJour)));
  DomaineImpression->SetDernierJour(QString::fromStdString(platform::FormaterDate(format, Environnement.DernierJour)));
  // The fortnights are copied into the two colour callbacks, which then do not depend on later
  // changes to the environment.
  const TQuinzainesImp quinzaines = Environnement.Quinzaines;
  DomaineImpression->SurCouleurCelluleActive = [quinzaines](QWidget*, int semaine) {
    return static_cast<TColor>(CouleurSemaine(quinzaines, semaine));
  };
  // The colour of an inactive week depends on which weeks are active. They are read from the
  // control at each call, with the model's weeks of the year used if it has no domain.
  DomaineImpression->SurCouleurCelluleInerte = [this, quinzaines](QWidget*, int semaine) {
    TCustomDomaine* d = DomaineImpression->GetDomaine(1);
    return static_cast<TColor>(
        CouleurSemaineInerte(quinzaines, d != nullptr ? d->DomaineActif() : Modele.SemainesAnnee, semaine));
  };
  const double debut = Environnement.PremierJour;
  // The control numbers its weeks from 1 and the calendar function is given a number from 0: week
  // 1 passes 0, week 5 passes 4.
  DomaineImpression->SurAccederInfoFantome = [debut](QWidget*, int semaine) {
    return QString::fromStdString(TMethodesCalendrier::DebutSemaineEnTexte(semaine - 1, debut));
  };
  if (TCustomDomaine* d = DomaineImpression->GetDomaine(1)) {
    d->SetDomaineActif(Modele.SemainesAnnee);
    d->SetDomaineSelection(Modele.Semaines);
  }
  // Installed after the first selection, so setting that selection does not come back through
  // ChoisirSemaines.
  DomaineImpression->SurPostModificationDomaine = [this](QWidget*, int) {
    if (TCustomDomaine* d = DomaineImpression->GetDomaine(1)) ChoisirSemaines(d->DomaineSelection());
  };
  ActualiserSemaines();
}

// Both the week control and the period dialog end here, which keeps the model, the printable's
// options, the control and the labels on the same weeks. Change the weeks through this method, not
// in one of those places alone.
void TFicheImpressionEmploi::ChoisirSemaines(const TypeDomaineHebdomadaire& semaines) {
  Modele.Semaines = semaines;
  if (Environnement.Imprimable != nullptr) Environnement.Imprimable->GetOptionsEmploi().Semaines = semaines;
  // The control is set only if its selection differs. Setting it may call back into this method;
  // the second time the selections are equal and the exchange stops.
  if (DomaineImpression != nullptr)
    if (TCustomDomaine* d = DomaineImpression->GetDomaine(1))
      if (!(d->DomaineSelection() == semaines)) d->SetDomaineSelection(semaines);
  ActualiserSemaines();
}

void TFicheImpressionEmploi::ActualiserSemaines() {
  if (LabelPeriodes != nullptr) LabelPeriodes->setText(QString::fromStdString(Modele.LibellePeriodes(Modele.Semaines)));
  SetCaption(QString::fromStdString(Modele.TitreFenetre()));
}

void TFicheImpressionEmploi::ChoisirPeriodes() {
  TModeleSelectionPeriodes selection(Modele.Periodes, Modele.SemainesAnnee, Modele.Semaines);
  // The environment may supply its own period dialog in place of the standard one. A refused
  // dialog leaves the weeks alone, since the result reaches the model only through
  // ChoisirSemaines.
  const bool ok = Environnement.ChoisirPeriodes
                      ? Environnement.ChoisirPeriodes(selection)
                      : ExecuterSelectionPeriodes(selection, Environnement.PremierJour, Environnement.DernierJour, this);
  if (ok) ChoisirSemaines(selection.Semaines());
}

void TFicheImpressionEmploi::CibleChangee() {
  Modele.Cible = Cible->Modele.Cible;
  // The report receives the new target before the page frame applies the margins, which are those
  // of the target.
  if (Environnement.Rapport != nullptr) Environnement.Rapport->SetCible(Cible->Modele.CibleCourante(), Modele.Cible);
  Page->AppliquerMargesCible();
  BoutonImprimer->SetCaption(QString::fromStdString(TraduireOuCle(TModeleFicheImpressionEmploi::CleBoutonImprimer(Modele.Cible))));
  Options->AfficherEmploisModifies();
  // The e-mail tab needs both target 2 and header options; a dialog without such options does not
  // show it even for that target.
  OngletEmail->SetTabVisible(Modele.Cible == 2 && EnTeteEmail->Modele.Options() != nullptr);
  if (!cadresPrets_) return;
  // A target that imposes its orientation: the orientation group disabled on it.
  bool portrait = false;
  const bool imposee = Cible->Modele.OrientationImposee(portrait);
  GroupBoxOrientation->setEnabled(!imposee);
  Disposition->RadioButtonPortrait->setEnabled(!imposee);
  Disposition->RadioButtonPaysage->setEnabled(!imposee);
  // Paysage() equal to portrait means the current choice contradicts the imposed one. If portrait
  // is imposed and landscape chosen, both are true and ChoisirOrientation receives false, for not
  // landscape. If portrait is already chosen, the values differ and nothing changes.
  if (imposee && Disposition->Modele.Paysage() == portrait) {
    Disposition->Modele.ChoisirOrientation(!portrait);
    Disposition->Montrer();
  }
}

TIssueRunFicheEmploi TFicheImpressionEmploi::Lancer(bool apercu) {
  if (!affiche_) return TIssueRunFicheEmploi::Echec;
  // Null when the report belongs to the caller, as the services then do not come from this dialog.
  IServicesRapportListe* services = Propres != nullptr ? Propres->Services.get() : nullptr;
  TActionsRunFicheEmploi a = ActionsRunFicheEmploi(this, Environnement, Modele.Genre, *ChoixDonnees, *Cible, apercu, services);
  // Called during the run, so it uses the target, the data choice and the course filter as they
  // stand then.
  a.ChoisirDestinataires = [this] {
    return ChoisirDestinatairesFicheEmploi(this, Environnement, Modele, ChoixDonnees->Modele.Choix, *Cible,
                                           Options->Modele.LireFiltreCours());
  };
  TRessourcesGrilles& grilles = Environnement.Imprimable->Grilles();
  a.Memoriser = [&grilles](std::uint8_t genres) {
    return grilles.MemoriserImpression(genres, std::numeric_limits<double>::infinity());
  };
  TIssueRunFicheEmploi issue;
  {
    // The block makes this object go out of scope as soon as the run ends, by a result or by an
    // exception, and before the dialog is closed.
    TFinPatienceFicheEmploi fin{*Environnement.Rapport, services};
    issue = Modele.Lancer(&Options->Modele, apercu, a);
  }
  // Only a successful run closes the dialog, and closing writes the options. After any other
  // outcome it stays open with its settings.
  if (issue == TIssueRunFicheEmploi::Reussi) close();
  return issue;
}

void TFicheImpressionEmploi::PageChangee() {
  // Adds the page drawing to what ActualiserApercu refreshes. Changes that affect the page come
  // here; those that affect only the grid's content call ActualiserApercu directly.
  if (Visualisation == nullptr || Environnement.Rapport == nullptr || Environnement.Imprimable == nullptr) return;
  MontrerApercuFicheEmploi(*Visualisation, *Environnement.Rapport, Environnement.Imprimable->GetOptionsEmploi());
  ActualiserApercu();
}

void TFicheImpressionEmploi::ActualiserApercu() {
  if (Visualisation == nullptr || Environnement.Imprimable == nullptr || Environnement.SourceCadres == nullptr) return;
  const TOptionsImprimableEmploi& o = Environnement.Imprimable->GetOptionsEmploi();
  Visualisation->SetItems1(TModeleFicheImpressionEmploi::JoursApercu(Environnement.SourceCadres->JoursOuvresCourts(),
                                                                     o.RenduGrille->JoursUtiles));
  Visualisation->SetNombreX(o.NombreGrilleXOption);
  Visualisation->SetNombreY(o.NombreGrilleYOption);
  if (Page != nullptr) Page->Modele.ActualiserApercu();  // the margins, the footer, the marks
  Visualisation->update();
}

void TFicheImpressionEmploi::Enregistrer() {
  // Without binding, the controls hold no user choices, and writing them would replace the saved
  // options. Otherwise the tab, the data choice and the options go into the model first, because
  // the parts written below are taken from it.
  if (!affiche_) return;
  Modele.NumeroOnglet = Pages->TabIndex();
  Modele.ChoixDonnees = ChoixDonnees->Modele.Choix;
  Options->Modele.EnregistrerOptions();
  if (Proprietes != nullptr)
    EcrirePartiesFicheEmploi(*Proprietes, {*Environnement.Rapport, *Environnement.Cibles, Modele, *EnTeteEmail});
}

void TFicheImpressionEmploi::closeEvent(QCloseEvent* e) {
  // The flag is set before the writing, so a further close event, even one arriving meanwhile,
  // does not write the options again.
  if (!enregistre_) enregistre_ = true, Enregistrer();
  TBVSkinFormImpression::closeEvent(e);
}

}  // namespace brevanor
