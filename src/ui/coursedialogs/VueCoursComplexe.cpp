/*
 * Shows a complex course, the father, next to the grid of its sessions and the resources of the
 * selected session, and turns clicks and drops on them into changes of the timetable. Afficher
 * fills the grid first, reads the father from it, then fills the father's side, the session's side
 * and the print options in that order. Pere and Seance hold the two current courses, 0 meaning
 * none, and EnAffichage keeps the controls' handlers quiet while the view sets the controls
 * itself. An accepted edit usually ends in ModificationInterne, which reloads the whole view
 * through Rafraichir and then tells the listener. The emitter passed along with notifications
 * stops them from going round in circles between the view, its grid and its listener.
 */
#include "ui/coursedialogs/VueCoursComplexe.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/establishment/OccupationRessources.h"
#include "model/reference/Etablissements.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/ChoixCoursComplexe.h"
#include "ui/coursedialogs/DessinVueCoursComplexe.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/DessinVueCoursComplexe.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/Messages.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

QString vueTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// Pixel sizes shared by CreerListes and Disposer. The father, session and button panels keep fixed
// widths and the grid takes the rest, so changing one of these widths also changes the list
// columns computed from it.
constexpr int vueLargeurPere = 163, vueLargeurSeance = 175, vueLargeurBoutons = 150, vueHauteurBouton = 24;
constexpr int vueHauteurImpression = 24, vueHauteurTitre = 22, vueHauteurLibelle = 18, vueHauteurLigne = 16;
constexpr int vueHauteurPartition = 28, vueHauteurPondAlt = 52, vueMarge = 4;

// Binds the dialogues context to the base when it has none yet; a base already set there is left
// as it is. The base must not be null, since its context is read straight away.
TContexteDialoguesCours& vueDialogues(TNetBase* base) {
  TContexteDialoguesCours& d = ContexteDialoguesCours(*base->Contexte());
  if (d.Base == nullptr) d.Base = base;
  return d;
}

// isAncestorOf is false for the widget itself, hence the separate equality test. A null on either
// side gives false.
bool vueContient(const QWidget* parent, const QWidget* w) {
  return parent != nullptr && w != nullptr && (parent == w || parent->isAncestorOf(w));
}

}  // namespace

// Creates the widgets and their handlers without placing them: geometry belongs to Disposer. The
// widgets are Qt children of the frame or of its panels, so they are deleted with it and their
// handlers may capture this.
TFrameVisuCoursComplexe::TFrameVisuCoursComplexe(TContexteApplication& contexte, std::int32_t numeroBase,
                                                 QWidget* parent)
    : TBVSkinFrame(parent), Contexte(contexte), NumeroBase(numeroBase) {
  setObjectName("FrameVisuCoursComplexe");
  // The object name does real work for labels that no member holds: Disposer finds LabelAlternance
  // and LabelPonderation again by it, so a name changed here must change there too.
  const auto libelle = [](QWidget* parent, const char* nom, const char* cle) {
    auto* l = new QLabel(vueTexte(cle), parent);
    l->setObjectName(nom);
    return l;
  };
  const auto panneau = [](QWidget* parent, const char* nom) {
    auto* w = new QWidget(parent);
    w->setObjectName(nom);
    return w;
  };
  const auto bouton = [](QWidget* parent, const char* nom, const char* cle, std::function<void()> clic) {
    auto* b = new TBVbsSkinButton(parent);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(vueTexte(cle));
    // The action is moved into the button's handler because it has to outlive this call. It runs
    // inside ProtegerGestionnaire, like the combos' choices.
    b->OnClick = [clic = std::move(clic)](QWidget*) { ProtegerGestionnaire(clic); };
    return b;
  };
  // Qt emits activated for a user's choice and not for setCurrentIndex, so refilling a combo does
  // not run its handler. It is also emitted when the current item is picked again, which is why
  // the handlers of the session's combos compare with the stored value first.
  const auto combo = [](QWidget* parent, const char* nom, std::function<void(int)> choix) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c,
                     [choix = std::move(choix)](int i) { ProtegerGestionnaire([&] { choix(i); }); });
    return c;
  };
  BVSkinPanelTitreGrille = new TBVSkinPanelTitre(this);
  BVSkinPanelTitreGrille->setObjectName("BVSkinPanelTitreGrille");
  BVSkinPanelTitreGrille->SetCaption(vueTexte("FicVisuCoursComplexePanelTitreGrille"));

  // The father course: its label and lock, its resources, the partition choice under them.
  PanelCoursPere = panneau(this, "PanelCoursPere");
  LabelCoursComplexe = libelle(PanelCoursPere, "LabelCoursComplexe", "FicVisuCoursComplexeLabelCoursComplexe");
  ImageVerrouillagePere = new QLabel(PanelCoursPere);
  ImageVerrouillagePere->setObjectName("ImageVerrouillagePere");
  MultiListeCoursPere = CreerListes(PanelCoursPere, "MultiListeCoursPere", false);
  PanelPartition = panneau(PanelCoursPere, "PanelPartition");
  BtnChoisirPartition =
      bouton(PanelPartition, "BtnChoisirPartition", "FicVisuCoursComplexeChoisirPartition", [this] { ChoisirPartition(); });

  PanelGrilleEtTitre = panneau(this, "PanelGrilleEtTitre");
  LabelJourEtHeure = new QLabel(QStringLiteral("(Jour et heure)"), PanelGrilleEtTitre);
  LabelJourEtHeure->setObjectName("LabelJourEtHeure");
  LabelJourEtHeure->setAlignment(Qt::AlignCenter);
  PanelGrille = panneau(PanelGrilleEtTitre, "PanelGrille");
  Grille = TCustomGrilleZoom::CreerGrilleZoom<TGrilleCoursComplexe>(PanelGrille);
  // The grid reports its selections and changes to this view, which receives them in the two
  // overloads taking a TGrilleCoursComplexe.
  Grille->Suivi = this;
  Grille->Message = [this](const std::string& texte) { Signaler(texte); };

  PanelSeance = panneau(this, "PanelSeance");
  LabelSeanceSelectionnee = libelle(PanelSeance, "LabelSeanceSelectionnee", "FicVisuCoursComplexeSeanceSelectionnee");
  MultiListeSeance = CreerListes(PanelSeance, "MultiListeSeance", true);
  PanelPondAlt = panneau(PanelSeance, "PanelPondAlt");
  (void)libelle(PanelPondAlt, "LabelAlternance", "FicVisuCoursComplexeAlternance");
  ComboAlternance = combo(PanelPondAlt, "ComboAlternance", [this](int i) { ChoisirAlternance(i); });
  (void)libelle(PanelPondAlt, "LabelPonderation", "FicVisuCoursComplexePonderation");
  ComboPonderation = combo(PanelPondAlt, "ComboPonderation", [this](int i) { ChoisirPonderation(i); });
  PanelPonderation = panneau(PanelPondAlt, "PanelPonderation");
  EditPonderation = new QLineEdit(PanelPonderation);
  EditPonderation->setObjectName("EditPonderation");
  EditPonderation->setReadOnly(true);
  BtnPonderation = bouton(PanelPonderation, "BtnPonderation", "", [this] { BtnPonderationClick(); });
  BtnPonderation->SetGlyph(ImageParNom("Btn3Points"));
  PanelPonderation->hide();

  PanelBoutonCours = panneau(this, "PanelBoutonCours");
  // ViderSeances takes 2 for the selected session alone and 1 for all the sessions of the father.
  BtnViderSeance =
      bouton(PanelBoutonCours, "BtnViderSeance", "FicVisuCoursComplexeViderSeance", [this] { ViderSeances(2); });
  BtnViderToutesSeances = bouton(PanelBoutonCours, "BtnViderToutesSeances", "FicVisuCoursComplexeViderToutesSeances",
                                 [this] { ViderSeances(1); });
  BtnDupliquer = bouton(PanelBoutonCours, "BtnDupliquer", "FicVisuCoursComplexeDupliquer", [this] { Dupliquer(); });
  BtnSupprimer = bouton(PanelBoutonCours, "BtnSupprimer", "FicVisuCoursComplexeSupprimer", [this] { Supprimer(); });
  CBVerrouiller = new TBVSkinCheckBox(PanelBoutonCours);
  CBVerrouiller->setObjectName("CBVerrouiller");
  CBVerrouiller->SetCaption(vueTexte("FicVisuCoursComplexeCBVerrouiller"));
  CBVerrouiller->OnClick = [this](QWidget*) {
    // Setting the box from AfficherSeance or CliquerVerrou must not count as a click, or showing
    // the lock would apply it again.
    if (!EnAffichage) ProtegerGestionnaire([this] { CliquerVerrou(); });
  };
  LabelNombreProf = libelle(PanelBoutonCours, "LabelNombreProf", "FicVisuCoursComplexeNBProf");
  ComboNombreProfsVisibles =
      combo(PanelBoutonCours, "ComboNombreProfsVisibles", [this](int i) { ChoisirProfesseursVisibles(i); });

  // Print options: teachers by tag (1 classes, 2 parts, 3 groups), classes none, groups, parts.
  PanelImpressionProf = panneau(this, "PanelImpressionProf");
  (void)libelle(PanelImpressionProf, "LabelImpressionProfs", "FicVisuCoursComplexeImpressionProfesseur1");
  static constexpr const char* clesProfs[3] = {"FicVisuCoursComplexeDesClasses", "FicVisuCoursComplexeDesParties",
                                               "FicVisuCoursComplexeDesGroupes"};
  for (std::uint8_t i = 0; i < 3; ++i) {
    auto* r = new TBVSkinRadioButton(PanelImpressionProf);
    r->SetCaption(vueTexte(clesProfs[i]));
    // The stored tag is the radio's index plus one: the third radio has i = 2 and writes 3.
    // AfficherImpressions uses the same shift to tick the right radio again.
    r->OnClick = [this, i](QWidget*) {
      if (TEmploiDuTemps* facade = Facade(); facade != nullptr && !EnAffichage)
        ProtegerGestionnaire([this, facade, i] {
          (void)ModifierImpressionProfesseurs(*facade, Pere, static_cast<std::uint8_t>(i + 1));
          AfficherImpressions();
        });
    };
    RBProfesseurs[i] = r;
  }
  PanelImpressionZOKClasse = panneau(this, "PanelImpressionZOKClasse");
  (void)libelle(PanelImpressionZOKClasse, "LabelImpressionClasses", "FicVisuCoursComplexeImpressionClasses");
  CBImpressionMonoBloc = new TBVSkinCheckBox(PanelImpressionZOKClasse);
  CBImpressionMonoBloc->setObjectName("CBImpressionMonoBloc");
  CBImpressionMonoBloc->SetCaption(vueTexte("FicVisuCoursComplexeRegrouperLeContenu"));
  // The new value is worked out from the value stored in the course at the time of the click and
  // the box's new state, not from the state of the radios.
  CBImpressionMonoBloc->OnClick = [this](QWidget*) {
    if (!EnAffichage)
      CliquerImpressionClasses(
          ImpressionClassesApresCase(TCours::GetImpressionMonoBloc(BaseVue(), Pere), CBImpressionMonoBloc->Checked()));
  };
  // The order of these captions is tied to TNomImpressionClasses: the index is cast to that type
  // on a click and compared with it in AfficherImpressions. Reordering the array alone would make
  // the radios write the wrong choice.
  static constexpr const char* clesClasses[3] = {"FicVisuCoursComplexeAucunNom", "FicVisuCoursComplexeDesGroupes",
                                                 "FicVisuCoursComplexeDesParties"};
  for (std::uint8_t i = 0; i < 3; ++i) {
    auto* r = new TBVSkinRadioButton(PanelImpressionZOKClasse);
    r->SetCaption(vueTexte(clesClasses[i]));
    r->OnClick = [this, i](QWidget*) {
      if (!EnAffichage)
        CliquerImpressionClasses(ImpressionClassesApresNom(TCours::GetImpressionMonoBloc(BaseVue(), Pere),
                                                           static_cast<TNomImpressionClasses>(i)));
    };
    RBClasses[i] = r;
  }
  resize(940, 420);
}

// Qt deletes the child widgets in the QWidget base destructor, after this class's own members are
// gone. The callbacks capture this and read those members, so they are cut while the members still
// exist.
TFrameVisuCoursComplexe::~TFrameVisuCoursComplexe() {
  // The lists keep no painter or handler of a view that goes.
  for (TBVMultiListes* m : {MultiListeCoursPere, MultiListeSeance}) {
    m->SupprimerColonnes();
    m->SurSuppression = nullptr;
    m->SurAccederInfoFantome = nullptr;
    m->SetSurAccederCouleursFantome({});
  }
}

// Looked up by number at each call instead of being kept, so the view holds no pointer to a base
// that may have gone. Null means that there is no base to show.
TNetBase* TFrameVisuCoursComplexe::BaseVue() const { return Contexte.BaseExistante(NumeroBase); }
TEmploiDuTemps* TFrameVisuCoursComplexe::Facade() const { return TEmploiDuTemps::Instance(Contexte, NumeroBase); }

// Anything but Yes counts as a refusal, so callers can go on when this is true and otherwise leave
// the data alone.
bool TFrameVisuCoursComplexe::Demander(const std::string& texte) {
  return AfficherMessage(true, texte, {}, 3, MDBYes | MDBNo) == mrYes;
}

void TFrameVisuCoursComplexe::Signaler(const std::string& texte) { (void)AfficherMessage(true, texte, {}, 5, MDBOk); }

// ---- The two resource lists

TBVMultiListes* TFrameVisuCoursComplexe::CreerListes(QWidget* parent, const char* nom, bool seance) {
  // Builds either list with the same inner lists, columns and painter; seance chooses the widths,
  // the add handlers and the line vectors read later. The multi-list numbers its inner lists from
  // 1 while the vectors and the ListeFiche constants start at 0, hence the i - 1 and k + 1 found
  // around the file.
  auto* m = new TBVMultiListes(parent);
  m->setObjectName(nom);
  m->SetDefaultRowHeight(vueHauteurLigne);
  m->SetListCount(NombreListesFicheCours);
  m->SupprimerColonnes();
  const TPeintreCellule peintre = [this, seance](TZoKCustomList* l, int colonne, int ligne, TListZoKDrawState,
                                                 TRect& r) { PeindreCellule(seance, l, colonne, ligne, r); };
  // The session list's first two columns replace a line's resource (a double click).
  TRappelEdition ajout;
  if (seance)
    ajout = [this](TZoKCustomList* l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
      // The new resource comes from the windows opened by AjouterRessource, so the handler answers
      // false here in every case. An index below 1 means that the widget is not one of the inner
      // lists.
      continuer = false;
      const int liste = MultiListeSeance->IndiceListe(l);
      if (liste >= 1) AjouterRessource(static_cast<std::uint8_t>(liste - 1), ligne);
    };
  m->AjouterColonne(seance ? "1selectionne" : "1pere", LargeurLibelleVue, ajout, peintre, peintre, peintre);
  m->AjouterColonne("2", seance ? LargeurNombreSeance : LargeurNombrePere, ajout, peintre, peintre, peintre);
  // The third column takes what the first two leave of the width that Disposer gives the list. For
  // the session that is 175 - 2 * 4 = 167 pixels less the two columns, for the father 163 - 2 * 4
  // = 155 less the two. It has no add handler and is painted blank.
  m->AjouterColonne("3", seance ? vueLargeurSeance - 2 * vueMarge - LargeurLibelleVue - LargeurNombreSeance
                               : vueLargeurPere - 2 * vueMarge - LargeurLibelleVue - LargeurNombrePere,
                    {}, peintre, peintre, peintre);
  for (int i = 1; i <= m->ListCount(); ++i) {
    TZoKCustomList* interne = m->Liste(i)->ListeInterne();
    // The deletion callback below receives no mouse position. The filter notes where the button
    // was released, and the callback passes that point on to Deposer.
    interne->installEventFilter(this);
    // A click on a title (its first two columns) adds to the session: an empty line.
    if (seance)
      interne->OnMouseDown = [this, interne, i](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
        const TListCoord c = interne->PositionCellule(x, y);
        if (bouton == Qt::LeftButton && c.Y == 0 && c.X >= 0 && c.X <= ColonneVueNombre && Modification)
          ProtegerGestionnaire([&] { AjouterRessource(static_cast<std::uint8_t>(i - 1), 0); });
      };
  }
  // Serves both the Delete key and a drag that ends, and Deposer tells them apart by clavier. The
  // first selected row is the one handled; with no selection nothing happens.
  m->SurSuppression = [this, m, seance](QWidget* liste) {
    TBVMListe* l = m->Liste(m->IndiceListe(liste));
    if (l == nullptr || l->NombreLignesSelectionnees() == 0) return;
    const int ligne = static_cast<int>(l->LigneSelectionnee(1));
    const bool clavier = l->SuppressionClavierEnCours();
    ProtegerGestionnaire([&] { Deposer(seance, l, ligne, clavier, PointLache); });
  };
  // The text carried by the pointer during a drag. A row that has no line behind it gives an empty
  // text.
  m->SurAccederInfoFantome = [this, seance](QWidget* liste, int, int ligne) {
    const TLigneVueCoursComplexe* l = LigneDeListe(seance, liste, ligne);
    return l == nullptr ? QString() : QString::fromStdString(LibelleGlisserVue(BaseVue(), *l));
  };
  m->SetSurAccederCouleursFantome([this, seance](QWidget*, TColor& fond, TColor& forme) {
    // The target is worked out again from the present cursor position with the same CibleSous that
    // Deposer uses for the drop, so the colour follows the rules by which the drop will find its
    // target.
    const TCibleVue c = CibleSous(seance, QCursor::pos());
    fond = 0xFFFFFF;
    forme = static_cast<TColor>(CouleurGlisserRGB(
        CouleurGlisserVue(seance ? TSourceGlisser::ListeSeance : TSourceGlisser::ListePere, c.Cible, c.Seance != 0,
                          c.GrilleHorsCarte)));
  });
  return m;
}

// Only observes: the event goes on to the base class, so the lists still handle their own release.
// The point is kept in screen coordinates because CibleSous maps from those.
bool TFrameVisuCoursComplexe::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease)
    PointLache = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
  return TBVSkinFrame::eventFilter(objet, e);
}

// The at call throws for a list number outside the vectors, so callers convert from the 1-based
// index before coming here.
const std::vector<TLigneVueCoursComplexe>& TFrameVisuCoursComplexe::Lignes(bool seance, std::uint8_t liste) const {
  return (seance ? LignesSeance : LignesPere).at(liste);
}

// Returns null for a widget outside the multi-list, a negative row or a row past the last line.
// The pointer goes into LignesSeance or LignesPere and stops being valid when RemplirListe refills
// them, so it must not be kept across a refresh or a dialog.
const TLigneVueCoursComplexe* TFrameVisuCoursComplexe::LigneDeListe(bool seance, QWidget* liste, int ligne) const {
  const int indice = (seance ? MultiListeSeance : MultiListeCoursPere)->IndiceListe(liste);
  if (indice < 1 || indice > NombreListesFicheCours || ligne < 0) return nullptr;
  const auto& lignes = Lignes(seance, static_cast<std::uint8_t>(indice - 1));
  return static_cast<std::size_t>(ligne) < lignes.size() ? &lignes[static_cast<std::size_t>(ligne)] : nullptr;
}

void TFrameVisuCoursComplexe::PeindreCellule(bool seance, TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  const TLigneVueCoursComplexe* l = LigneDeListe(seance, liste, ligne);
  TNetBase* base = BaseVue();
  const QRect cellule(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  if (p == nullptr) return;
  // A list always has at least one row, even when it has no line, so a row without a line is
  // normal here and is painted white. The same goes for the column after the number.
  if (l == nullptr || base == nullptr || colonne > ColonneVueNombre) {
    p->fillRect(cellule, Qt::white);
    return;
  }
  // These stay false when there is no grid context, and the line is then drawn without subject
  // codes, half board or sites.
  bool codes = false, demiPension = false, sites = false;
  if (TContexteGrilles* g = ContexteGrilles()) {
    codes = g->GetPreferences().AfficherCodesMatieres();
    demiPension = g->GetPreferences().DemiPensionGeree();
    sites = g->GetPreferences().SitesGeres();
  }
  std::uint32_t couleurPartition = 0;
  // A class part is drawn with the colour of its partition, which has to be read through the part.
  // If the partition cannot be read the colour stays 0.
  if (l->Genre == TGenreLigneVue::Entree && l->Liste == ListeFichePartiesDeClasse) {
    TypePartition partition;
    if (TPartition::LireArticle(base, TAccesPartiesDeClasse::GetPartition(base, l->Ressource), partition))
      couleurPartition = partition.CouleurParties;
  }
  const TDessinLigneVue d = DessinLigneVue(*l, couleurPartition, demiPension, sites);
  const std::string texte = l->Genre == TGenreLigneVue::Titre ? TraduireOuCle(CleTitreListeVue(l->Liste))
                                                                : LibelleLigneVue(base, *l, nullptr, 0, codes);
  p->save();
  // The clip keeps a long label from running over the next cell, and save and restore keep it from
  // affecting cells painted later with the same painter.
  p->setClipRect(cellule);
  DessinerCelluleVue(*p, cellule, colonne, texte, l->Nombre, d, CouleursBandesVue(Contexte), false);
  p->restore();
}

// Rebuilds the lines from a record, adds the placement diagnostics for the session, then sizes the
// inner lists. It reads records that must already be up to date: Fiche, filled by AfficherPere, or
// the grid's record, filled for a selection made outside the grid by ReconstruireFicheSeance.
void TFrameVisuCoursComplexe::RemplirListe(bool seance) {
  TLignesListes& lignes = seance ? LignesSeance : LignesPere;
  TBVMultiListes* m = seance ? MultiListeSeance : MultiListeCoursPere;
  for (auto& l : lignes) l.clear();
  TNetBase* base = BaseVue();
  const TypeFicheCours* fiche = seance ? Grille->FicheSeances() : &Fiche;
  // Without a session the session list shows the titles of its empty record.
  if (base != nullptr && fiche != nullptr && Pere != 0) {
    // Gives the group through which the father holds a resource, or 0 when there is none. It is
    // passed for the session's lines alone.
    const auto via = [base, this](std::uint8_t genre, std::uint32_t ressource) {
      std::uint32_t groupe = 0;
      return RessourceViaGroupe(base, genre, ressource, Pere, TCours::GetSemainesDeLAnnee(base, Pere), &groupe) ? groupe
                                                                                                            : 0u;
    };
    // The father's lines read their group and sharing themselves.
    for (TLigneVueCoursComplexe& l :
         LignesVueCoursComplexe(*fiche, seance ? TListeVueCoursComplexe::Seance : TListeVueCoursComplexe::Pere, Seance,
                                seance ? std::function<std::uint32_t(std::uint8_t, std::uint32_t)>(via) : nullptr)) {
      if (!seance && l.Genre == TGenreLigneVue::Entree) CompleterLignePere(base, Pere, l);
      lignes.at(l.Liste).push_back(l);
    }
  }
  // The selected session's card and place: each line reads its diagnostic there, for each
  // fortnight the card covers.
  TBloc* carte = seance && Seance != 0 ? Grille->CarteDuCours(Seance) : nullptr;
  // The causes depend on a place, so a session without a card or not yet placed keeps plain lines.
  if (carte != nullptr && base != nullptr && TCours::GetPlace(base, Seance) != TCours::NonPlace(base)) {
    // The card's fortnight is 0 or 1 for a single one and 2 for both.
    const std::uint8_t genre = carte->Quinzaine;
    for (auto& liste : lignes)
      for (TLigneVueCoursComplexe& l : liste) {
        if (l.Genre != TGenreLigneVue::Entree || l.Ressource == 0) continue;
        l.AvecCauses = true;
        l.QuinzaineCarte = genre == 1 ? 1 : 0;
        for (std::uint8_t q = 0; q < 2; ++q) {
          // Traced through: 0 covers {true, false}, 1 covers {false, true} and 2 covers {true,
          // true}. QuinzaineCarte is 1 in the second case and 0 in the other two. Causes are asked
          // for covered fortnights alone.
          l.QuinzaineCouverte[q] = genre == q || genre == 2;
          if (l.QuinzaineCouverte[q]) l.Causes[q] = Grille->CausesLigne(Seance, carte->Place, q, l.Liste, l.Ressource);
        }
      }
  }
  // An inner list keeps one row even without lines. PeindreCellule then finds no line for it and
  // paints it white.
  for (std::uint8_t k = 0; k < NombreListesFicheCours; ++k)
    m->SetNombreLignes(k + 1, std::max<int>(1, static_cast<int>(lignes[k].size())));
  m->Invalider();
}

// The layout comes last because the height of a multi-list depends on the lines just put in it.
void TFrameVisuCoursComplexe::RemplirListes() {
  RemplirListe(false);
  RemplirListe(true);
  Disposer();
}

// The record belongs to the grid, so the grid and the session list work from the same one. It is
// reset before the session is added, otherwise the resources of the previous selection would stay
// in it. With Seance at 0 it is left just initialised.
void TFrameVisuCoursComplexe::ReconstruireFicheSeance() {
  TNetBase* base = BaseVue();
  TypeFicheCours* fiche = Grille->FicheSeances();
  if (base == nullptr || fiche == nullptr) return;
  TContexteDialoguesCours& dialogues = vueDialogues(base);
  InitialiserTypeFicheCours(dialogues, *fiche);
  if (Seance != 0) AjouterCoursFicheCours(dialogues, Seance, true, *fiche, Grille->SemainesAffichees());
}

// ---- Showing the course

void TFrameVisuCoursComplexe::Afficher(const TPrecisionsCoursComplexe* precisions, const TypeFicheCours* fichePere,
                                       bool modificationAutorisee, ISuiviCoursComplexe* suivi) {
  // Both pointers are kept, not copied, and Rafraichir shows them again later. What they point to
  // must therefore live until the next call of Afficher or the end of the view.
  Precisions = precisions;
  FicheDonnee = fichePere;
  Modification = modificationAutorisee;
  Suivi = suivi;
  Pere = 0;
  PartitionsVue.Affichees.clear();
  EnAffichage = true;
  ComboNombreProfsVisibles->clear();
  if (precisions != nullptr) {
    // The father is read back from the grid, as are the columns counted below, so the grid has to
    // be filled first. With no precisions Pere stays 0 and the steps that follow show an empty
    // view.
    Grille->Remplir(*precisions);
    Pere = Grille->CoursPere();
    // The number of teachers chosen earlier is submitted again with the present column count, and
    // the answer replaces it. With 3 items and a choice of 2, the combo holds 1, 2, 3 and selects
    // index 1.
    const TChoixProfesseursVisibles choix = ChoixProfesseursVisibles(Grille->Colonnes().size(), ProfesseursVisibles);
    for (int i = 1; i <= choix.Items; ++i) ComboNombreProfsVisibles->addItem(QString::number(i));
    ProfesseursVisibles = choix.Choix;
    ComboNombreProfsVisibles->setCurrentIndex(choix.Choix - 1);
  }
  EnAffichage = false;
  // The selection survives a new showing as long as its session still has a card. This must come
  // before the record and the session's side are rebuilt, since both read Seance.
  if (Seance != 0 && Grille->CarteDuCours(Seance) == nullptr) Seance = 0;
  ReconstruireFicheSeance();
  AfficherPere();
  if (TNetBase* base = BaseVue(); base != nullptr && Pere != 0) {
    // The box is ticked when the father has no volatile sessions. The state is settled before
    // AfficherSeance, which copies it into the box, and no message handler is given because this
    // is not a click of the user.
    Verrou.Coche = TCours::GetCoursFilsVolatiles(base, Pere) == 0;
    if (TEmploiDuTemps* facade = Facade())
      AppliquerVerrouSeances(Contexte, NumeroBase, *facade, Pere, Verrou, Verrou.Coche, false, {});
  }
  AfficherSeance();
  AfficherImpressions();
  // Comes after the calls that enable controls, so that read-only mode has the last word on them.
  AppliquerLectureSeule();
  Disposer();
}

// The father's record with its class parts, its list, its day and time and its lock.
void TFrameVisuCoursComplexe::AfficherPere() {
  TNetBase* base = BaseVue();
  // The father's resources read again on the record's weeks (the year's when it gives none).
  Fiche.Vider();
  if (base != nullptr && Pere != 0) {
    TContexteDialoguesCours& dialogues = vueDialogues(base);
    TypeDomaineHebdomadaire semaines = FicheDonnee != nullptr ? FicheDonnee->Domaine : TypeDomaineHebdomadaire();
    if (TMethodesDomaine::NombreSemaines(semaines) == 0) semaines = TCours::GetSemainesDeLAnnee(base, Pere);
    InitialiserTypeFicheCours(dialogues, Fiche);
    AjouterCoursFicheCours(dialogues, Pere, true, Fiche, semaines);
  }
  // Emptied even when there is no father, so that the test for the partition button does not rest
  // on the classes of the course shown before.
  PartitionsVue.Classes.clear();
  if (base != nullptr && Pere != 0) {
    // Both calls work from the father's record, so they follow its filling, and they come before
    // RemplirListe turns that record into lines.
    PartitionsVue.Classes = ClassesAPartitions(base, Fiche, Pere);
    RemplirPartiesPere(base, Fiche, Pere, PartitionsVue);
  }
  BtnChoisirPartition->setEnabled(PartitionsVue.ChoixPossible());
  LabelJourEtHeure->setText(Pere != 0 ? QString::fromStdString(TexteJourEtHeurePere(Contexte, NumeroBase, Pere))
                                      : QStringLiteral("(Jour et heure)"));
  const std::string_view verrou = base != nullptr && Pere != 0 ? ImageVerrouPere(TCours::GetEtat(base, Pere)) : "";
  ImageVerrouillagePere->setPixmap(verrou.empty() ? QPixmap() : QPixmap::fromImage(ImageParNom(std::string(verrou))));
  // An empty image name means that the father's state has no lock to show, and the icon is then
  // hidden.
  ImageVerrouillagePere->setVisible(!verrou.empty());
  RemplirListe(false);
}

// Brings the buttons, the combos, the lock box and the list in line with Seance. It does not
// rebuild the session's record: a caller that changes Seance must see that the record follows
// before coming here.
void TFrameVisuCoursComplexe::AfficherSeance() {
  TNetBase* base = BaseVue();
  std::optional<TPropositionPlaceFils> proposition;
  if (Seance != 0 && base != nullptr) proposition = ProposerPlaceCoursFils(base, Seance);
  // With no session, or no proposal for it, BoutonsSeance receives null and decides the buttons
  // from that.
  const TBoutonsSeance b = BoutonsSeance(proposition ? &*proposition : nullptr);
  BtnDupliquer->setEnabled(Modification && b.Dupliquer);
  BtnViderSeance->setEnabled(Modification && Seance != 0);
  BtnSupprimer->setEnabled(Modification && b.Supprimer);
  PanelSeance->setEnabled(Seance != 0);
  EnAffichage = true;
  ComboAlternance->clear();
  // The whole result is kept, not just the texts: an index in the combo is also an index into
  // Numeros, and Choix is what the combo goes back to after a refusal. Ponderations works in the
  // same way.
  Alternances = Seance != 0 ? ItemsAlternanceSeance(Contexte, NumeroBase, Seance) : TItemsAlternance{};
  for (const std::string& item : Alternances.Items) ComboAlternance->addItem(QString::fromStdString(item));
  ComboAlternance->setCurrentIndex(Alternances.Choix);
  ComboPonderation->clear();
  Ponderations = Seance != 0 ? ItemsPonderationSeance(base, Seance) : TItemsPonderation{};
  for (const std::string& item : Ponderations.Items) ComboPonderation->addItem(QString::fromStdString(item));
  ComboPonderation->setCurrentIndex(Ponderations.Choix);
  for (QComboBox* c : {ComboAlternance, ComboPonderation}) c->setEnabled(Modification && Seance != 0);
  // The weighting's name in the read-only field of a base administered from STSWEB.
  const bool champ = PonderationEnChamp();
  ComboPonderation->setVisible(!champ);
  PanelPonderation->setVisible(champ);
  PanelPonderation->setEnabled(Modification && Seance != 0);
  // Choix may be negative or past the items, and the field is then left empty.
  EditPonderation->setText(Ponderations.Choix >= 0 && static_cast<std::size_t>(Ponderations.Choix) <
                                                          Ponderations.Items.size()
                               ? QString::fromStdString(Ponderations.Items[static_cast<std::size_t>(Ponderations.Choix)])
                               : QString());
  CBVerrouiller->SetEtat(Verrou.Coche ? cbChecked : cbUnchecked);
  EnAffichage = false;
  // The list is refilled before the layout because its number of lines decides its height.
  RemplirListe(true);
  Disposer();
}

// Read-only: only the visible teachers stay usable; the lists lose deletion, and the session
// list its add handler.
void TFrameVisuCoursComplexe::AppliquerLectureSeule() {
  const bool actif = Modification && Pere != 0;
  for (QWidget* w : {static_cast<QWidget*>(BtnViderToutesSeances), static_cast<QWidget*>(CBVerrouiller)})
    w->setEnabled(actif);
  PanelImpressionProf->setEnabled(actif);
  PanelPartition->setEnabled(Modification);
  PanelPondAlt->setEnabled(Modification);
  if (!Modification) {
    BtnDupliquer->setEnabled(false);
    BtnSupprimer->setEnabled(false);
    BtnViderSeance->setEnabled(false);
    PanelImpressionZOKClasse->setEnabled(false);
  }
  for (const bool seance : {false, true}) {
    TBVMultiListes* m = seance ? MultiListeSeance : MultiListeCoursPere;
    for (int i = 1; i <= m->ListCount(); ++i) {
      const std::uint8_t liste = static_cast<std::uint8_t>(i - 1);
      TZoKOptions o = 0;
      // In modification, the father's subject list gets SansSelection alone, the session's subject
      // list AvecModification alone, and the teacher lists SansSelection alone on both sides. The
      // remaining lists get AvecSuppression, with AvecModification added on the session's side. In
      // read-only mode just the SansSelection part remains.
      if (Modification && liste != ListeFicheMatieres && liste != ListeFicheProfesseurs) o |= AvecSuppression;
      if (Modification && seance && liste != ListeFicheProfesseurs) o |= AvecModification;
      if (liste == ListeFicheProfesseurs || (!seance && liste == ListeFicheMatieres)) o |= SansSelection;
      m->Liste(i)->SetZoKOptions(o);
    }
  }
}

// Sets the print controls from what the course holds. EnAffichage is raised throughout, because
// the handlers of these boxes and radios would otherwise write the values back.
void TFrameVisuCoursComplexe::AfficherImpressions() {
  TEmploiDuTemps* facade = Facade();
  if (facade == nullptr || Pere == 0) return;
  EnAffichage = true;
  const TAffichageImpressionClasses a = SynchroniserImpressionClasses(*facade, Pere);
  PanelImpressionZOKClasse->setEnabled(Modification && a.PanneauActif);
  CBImpressionMonoBloc->SetEtat(a.Coche ? cbChecked : cbUnchecked);
  for (std::size_t i = 0; i < 3; ++i) {
    RBClasses[i]->setEnabled(a.RadiosActifs);
    RBClasses[i]->SetEtat(static_cast<std::size_t>(a.Nom) == i ? cbChecked : cbUnchecked);
  }
  const std::uint8_t type = TCours::GetTypeImpressionSeances(facade->NetBase(), Pere);
  // A stored type of 1 to 3 ticks the radio one index lower, so type 2 ticks RBProfesseurs[1].
  // Another value leaves all three unticked.
  for (std::size_t i = 0; i < 3; ++i) RBProfesseurs[i]->SetEtat(type == i + 1 ? cbChecked : cbUnchecked);
  EnAffichage = false;
}

// After the write the controls are read again from the course, so they show what it really holds
// and not what was clicked.
void TFrameVisuCoursComplexe::CliquerImpressionClasses(std::uint8_t valeur) {
  TEmploiDuTemps* facade = Facade();
  if (facade == nullptr || Pere == 0) return;
  ProtegerGestionnaire([&] {
    (void)ModifierImpressionClasses(*facade, Pere, valeur);
    AfficherImpressions();
  });
}

void TFrameVisuCoursComplexe::Rafraichir() {
  // The grid stays hidden while it is refilled, so the steps in between do not show.
  Grille->hide();
  if (Precisions != nullptr) {
    // Noted before Afficher, which may set Seance to 0. The session is selected again only if the
    // refilled grid has a card for it, and its record and its side are then rebuilt for the final
    // selection.
    const std::uint32_t garde = Seance;
    Afficher(Precisions, FicheDonnee, Modification, Suivi);
    Seance = Grille->CarteDuCours(garde) != nullptr ? garde : 0;
    ReconstruireFicheSeance();
    AfficherSeance();
  }
  Grille->show();
}

// Passes a change on to everyone except its origin: the view ignores its own, and the listener is
// not told of one it sent. Without rafraichir nothing is read again from the base and the grid and
// lists are just repainted.
void TFrameVisuCoursComplexe::NotifierModification(QWidget* emetteur, bool rafraichir) {
  if (emetteur == this) return;
  if (rafraichir) {
    Rafraichir();
  } else {
    Grille->update();
    MultiListeSeance->Invalider();
    MultiListeCoursPere->Invalider();
  }
  // EstSuivi is also true when there is no listener, so Suivi is not null where it is used here.
  if (!EstSuivi(emetteur)) Suivi->NotifierModification(this, rafraichir);
}

void TFrameVisuCoursComplexe::NotifierSelectionSeance(QWidget* emetteur, std::uint32_t seance) {
  // Stored first, since the record and the session's side are both rebuilt from it.
  Seance = seance;
  // For a selection made in the grid the record and the current cell are not touched here. For
  // another origin, such as the listener or Dupliquer, both have to follow.
  if (emetteur != Grille) {
    ReconstruireFicheSeance();
    if (seance != 0)
      if (TBloc* carte = Grille->CarteDuCours(seance)) Grille->CelluleCoursCourant(carte);
  }
  AfficherSeance();
  if (!EstSuivi(emetteur)) Suivi->NotifierSelectionSeance(this, seance);
}

void TFrameVisuCoursComplexe::Redessiner() { MultiListeSeance->Invalider(); }

// No listener counts as being it: nobody to tell.
bool TFrameVisuCoursComplexe::EstSuivi(QWidget* emetteur) const {
  // The listener is known by an interface that is not a widget, hence the cast. It gives null for
  // a listener that is no widget, and without the test on emetteur a null emitter would then be
  // taken for it.
  return Suivi == nullptr || (emetteur != nullptr && emetteur == dynamic_cast<QWidget*>(Suivi));
}

// The view's own changes: the base shown again, the listener told.
void TFrameVisuCoursComplexe::ModificationInterne() {
  // The view is up to date before the listener hears of the change. It passes itself as emitter,
  // so a listener that sends the notification back with the same emitter is ignored.
  Rafraichir();
  if (Suivi != nullptr) Suivi->NotifierModification(this, true);
}

// Gives the grid's callback the form shared with the listener. Passing the grid as emitter is what
// lets the other overload recognise a selection made in it.
void TFrameVisuCoursComplexe::NotifierSelectionSeance(TGrilleCoursComplexe& grille, std::uint32_t seance) {
  NotifierSelectionSeance(static_cast<QWidget*>(&grille), seance);
}

void TFrameVisuCoursComplexe::NotifierModification(TGrilleCoursComplexe& grille, bool rafraichir) {
  NotifierModification(static_cast<QWidget*>(&grille), rafraichir);
}

// ---- The buttons

// The box of the three clear options, ticked from the options kept; Yes keeps the ticked
// ones. Always ends with a refresh: the base is shown again whatever was accepted.
void TFrameVisuCoursComplexe::ViderSeances(int tag) {
  TEmploiDuTemps* facade = Facade();
  if (facade == nullptr || Pere == 0 || (tag == 2 && Seance == 0)) return;
  static constexpr std::pair<const char*, std::uint8_t> cases[3] = {{"FicCrsCoViderMatieres", ViderMatieres},
                                                                    {"FicCrsCoViderClassesParties", ViderClassesParties},
                                                                    {"FicCrsCoViderSalles", ViderSalles}};
  TypeTableauCheckBox table{};
  for (std::size_t i = 0; i < 3; ++i) table[i] = {vueTexte(cases[i].first), {}, (OptionsViderSeances & cases[i].second) != 0};
  if (AfficherMessageNCheckBox(vueTexte("FicCrsCoConfirmerViderSeance"), {}, table, 3, true, MDBYes | MDBNo, 1) != mrYes)
    return;
  // Rebuilt from nothing as a set of flags: with subjects and rooms ticked it becomes
  // ViderMatieres | ViderSalles.
  std::uint8_t options = 0;
  for (std::size_t i = 0; i < 3; ++i)
    if (table[i].Coche) options |= cases[i].second;
  // Stored after a Yes, so a No keeps the earlier ticks for the next opening. The call below is
  // qualified to reach the free function of the same name, and a session of 0 tells it to handle
  // all of the father's sessions.
  OptionsViderSeances = options;
  (void)brevanor::ViderSeances(Contexte, NumeroBase, *facade, Pere, tag == 2 ? Seance : 0, options);
  ModificationInterne();
}

void TFrameVisuCoursComplexe::Supprimer() {
  TEmploiDuTemps* facade = Facade();
  if (facade == nullptr || Seance == 0 || !Demander(TraduireOuCle("FicCrsCoVvSupprimerCours"))) return;
  TypeCours c;
  // The course is read again just before deletion, and it is deleted only if that succeeds and its
  // StatutCours is 0.
  if (TCours::Lire(facade->NetBase(), Seance, c) && c.StatutCours == 0) (void)SupprimerUnCours(*facade, Seance, 0);
  // Cleared before the refresh: Rafraichir takes note of Seance on entry, so the view comes back
  // with no session selected.
  Seance = 0;
  ModificationInterne();
}

void TFrameVisuCoursComplexe::Dupliquer() {
  TEmploiDuTemps* facade = Facade();
  if (facade == nullptr || Seance == 0 || !Demander(TraduireOuCle("FicCrsCoVvDupliquerCours"))) return;
  const std::uint32_t nouveau = DupliquerFils(*facade, Seance);
  // The refresh comes first so that the new session can have its card in the grid when it is
  // selected. A result of 0 means that there is no copy to select, and the selection then stays
  // with what the refresh kept.
  ModificationInterne();
  if (nouveau != 0) NotifierSelectionSeance(static_cast<QWidget*>(this), nouveau);
}

void TFrameVisuCoursComplexe::CliquerVerrou() {
  TEmploiDuTemps* facade = Facade();
  if (facade == nullptr || Pere == 0) return;
  // Unlike the call in Afficher, this one answers a click: it passes true and a handler that shows
  // messages.
  AppliquerVerrouSeances(Contexte, NumeroBase, *facade, Pere, Verrou, CBVerrouiller->Checked(), true,
                         [this](const std::string& cle) { Signaler(TraduireOuCle(cle)); });
  EnAffichage = true;
  // The box is set again from Verrou, because the state kept after the call may differ from the
  // one clicked.
  CBVerrouiller->SetEtat(Verrou.Coche ? cbChecked : cbUnchecked);
  EnAffichage = false;
  Grille->update();
}

void TFrameVisuCoursComplexe::ChoisirProfesseursVisibles(int indice) {
  if (indice < 0) return;
  // The combo lists 1, 2, 3 and so on, so index 2 means three teachers.
  ProfesseursVisibles = indice + 1;
  Grille->hide();
  // The column count is set before the days and labels are brought up to date, and the grid is
  // hidden meanwhile so that the half-done layout does not show.
  Grille->SetVisibleCol(ProfesseursVisibles);
  Grille->ActualiserJournees();
  Grille->PlacerEtiquettes();
  Grille->show();
}

void TFrameVisuCoursComplexe::ChoisirPartition() {
  TNetBase* base = BaseVue();
  if (base == nullptr || Pere == 0 || !PartitionsVue.ChoixPossible()) return;
  const QRect r(MultiListeCoursPere->mapToGlobal(QPoint(0, 0)), MultiListeCoursPere->size());
  // An accepted choice refills the two lists and lays them out again. The grid is not reloaded and
  // the listener is not told, unlike after an edit.
  if (ChoisirPartitionsCoursComplexe(this, DepuisQRect(r), base, Fiche, Pere, PartitionsVue)) RemplirListes();
}

// The session's alternation and weighting: asked (always), carried to the father's relation of
// the session's teacher; No puts the combo back.
void TFrameVisuCoursComplexe::ChoisirAlternance(int indice) {
  TEmploiDuTemps* facade = Facade();
  // The index is checked against Numeros because it comes from the combo while the number is taken
  // from the vector.
  if (facade == nullptr || Seance == 0 || indice < 0 || static_cast<std::size_t>(indice) >= Alternances.Numeros.size())
    return;
  const std::uint32_t alternance = Alternances.Numeros[static_cast<std::size_t>(indice)];
  // Picking the alternation already stored asks nothing and changes nothing.
  if (alternance == TCours::GetAlternance(facade->NetBase(), Seance)) return;
  if (!Demander(TraduireOuCle("FicCrsCoVvModifierAlternance") + "\n" + TraduireOuCle("FicCrsCoSeanceEnseignement"))) {
    ComboAlternance->setCurrentIndex(Alternances.Choix);
    return;
  }
  (void)ModifierAlternanceSeance(Contexte, NumeroBase, *facade, Pere, Seance, alternance);
  ModificationInterne();
}

void TFrameVisuCoursComplexe::ChoisirPonderation(int indice) {
  if (indice < 0 || static_cast<std::size_t>(indice) >= Ponderations.Numeros.size()) return;
  // False covers a refusal and an unchanged value alike, and the combo then goes back to the
  // stored choice. After a real change the refresh has already refilled it.
  if (!ChangerPonderation(Ponderations.Numeros[static_cast<std::size_t>(indice)]))
    ComboPonderation->setCurrentIndex(Ponderations.Choix);
}

// Shared by the combo and the selection window. Returns true only once the change has been asked
// for, accepted and passed on; by then the view has been reloaded, so values read from
// Ponderations before the call may be out of date.
bool TFrameVisuCoursComplexe::ChangerPonderation(std::uint32_t ponderation) {
  TEmploiDuTemps* facade = Facade();
  if (facade == nullptr || Seance == 0 || !Modification) return false;
  if (ponderation == TCours::GetPonderation(facade->NetBase(), Seance)) return false;
  if (!Demander(TraduireOuCle("FicCrsCoVvModifierPonderation") + "\n" +
                TraduireOuCle("FicCrsCoCetteSeanceEnseignement")))
    return false;
  (void)ModifierPonderationSeance(Contexte, NumeroBase, *facade, Pere, Seance, ponderation);
  ModificationInterne();
  return true;
}

bool TFrameVisuCoursComplexe::PonderationEnChamp() const {
  TNetBase* base = BaseVue();
  return ModeAdministration == 1 && base != nullptr && TEtablissement::GetOrigineConstruction(base) == OrigineSTSWEB;
}

// The weighting selection window, then the same question and change as the combo's.
void TFrameVisuCoursComplexe::BtnPonderationClick() {
  // The window is opened through a handler that may not be set, and the button then does nothing.
  if (Seance == 0 || !Modification || !ChoisirPonderationFenetre) return;
  // The present weighting goes in as the starting value and the chosen one comes back in the same
  // variable. It starts at 0 when there is no valid choice.
  std::uint32_t ponderation = Ponderations.Choix >= 0 && static_cast<std::size_t>(Ponderations.Choix) <
                                                             Ponderations.Numeros.size()
                                  ? Ponderations.Numeros[static_cast<std::size_t>(Ponderations.Choix)]
                                  : 0;
  if (ChoisirPonderationFenetre(ponderation)) (void)ChangerPonderation(ponderation);
}

// ---- Adding to the session and dropping resources

void TFrameVisuCoursComplexe::AjouterRessource(std::uint8_t liste, int ligne) {
  TEmploiDuTemps* facade = Facade();
  TNetBase* base = BaseVue();
  if (facade == nullptr || base == nullptr || Seance == 0 || !Modification || liste == ListeFicheProfesseurs) return;
  const auto& lignes = Lignes(true, liste);
  const std::uint32_t remplacee =
      ligne >= 1 && static_cast<std::size_t>(ligne) < lignes.size() ? lignes[static_cast<std::size_t>(ligne)].Ressource : 0;
  // The subject takes its own path: it is chosen through a separate handler and set on the
  // session, with no refusal check or confirmation here. No handler, a cancelled window or a
  // subject of 0 leaves everything as it was.
  if (liste == ListeFicheMatieres) {
    std::uint32_t matiere = 0;
    if (!ChoisirMatiere || !ChoisirMatiere(matiere) || matiere == 0) return;
    if (ModifierMatiereSeance(Contexte, NumeroBase, *facade, Pere, Seance, matiere)) ModificationInterne();
    return;
  }
  // The choice is drawn from the father's record, with the resource to be replaced and the session
  // given as context.
  const TSelecRessourcesDepuisFiche choix(base, Fiche, remplacee, liste, Seance);
  const QRect r(MultiListeSeance->mapToGlobal(QPoint(0, 0)), MultiListeSeance->size());
  const std::uint32_t ressource = ChoisirRessourceDepuisFiche(this, DepuisQRect(r), choix, AffichageNomParties);
  // 0 means that nothing was chosen, and choosing the replaced resource again would change
  // nothing.
  if (ressource == 0 || ressource == remplacee) return;
  const std::uint8_t genre = GenreDeListeFicheCours(liste);
  // Refusals come before the question, so the user is not asked to confirm something that would
  // then be turned down.
  if (const std::string_view refus = RefusAjoutRessourceSeance(base, Pere, genre, ressource); !refus.empty()) {
    Signaler(TraduireOuCle(refus));
    return;
  }
  const auto [cle, suite] = QuestionAjoutRessourceSeance(remplacee != 0);
  // With AfficherConfirmations off the question is skipped and the resource is added at once.
  if (AfficherConfirmations && !Demander(TraduireOuCle(cle) + " " + TraduireOuCle(suite))) return;
  if (AjouterRessourceChoisie(Contexte, NumeroBase, *facade, Seance, genre, remplacee, ressource))
    ModificationInterne();
}

// Finds what lies under a screen point, for the drop and for the colour shown during the drag.
// Outside the view's children it returns the default target.
TFrameVisuCoursComplexe::TCibleVue TFrameVisuCoursComplexe::CibleSous(bool seance, const QPoint& point) const {
  TCibleVue c;
  const QWidget* w = childAt(mapFromGlobal(point));
  if (w == nullptr) return c;
  // The list the drag came from is tested first, so for a drag from the session list that same
  // list counts as ListeOrigine and not as ListeSeances. Swapping the two tests would lose that
  // difference.
  if (vueContient(seance ? MultiListeSeance : MultiListeCoursPere, w)) {
    c.Cible = TCibleDepot::ListeOrigine;
  } else if (vueContient(MultiListeSeance, w)) {
    c.Cible = TCibleDepot::ListeSeances;
    c.Seance = Seance;
  } else if (vueContient(Grille, w)) {
    // childAt gives the deepest widget, which may be a part inside a card, so the search climbs
    // towards the grid until it meets a shape with a block. It stops at the first one found,
    // whether or not it counts as a target.
    for (const QWidget* x = w; x != nullptr && x != Grille; x = x->parentWidget())
      if (const auto* forme = dynamic_cast<const TBlocShape*>(x); forme != nullptr && forme->Bloc != nullptr) {
        // A block without courses is no target, nor is the grid's floating block. Courses in a
        // block are numbered from 1.
        if (forme->Bloc->NombreCours() > 0 && forme->Bloc != Grille->BlocFlottant()) {
          c.Cible = TCibleDepot::Carte;
          c.Seance = forme->Bloc->CoursA(1);
        }
        break;
      }
    // True for the grid's background and for the blocks passed over above; Seance then stays 0.
    c.GrilleHorsCarte = c.Cible != TCibleDepot::Carte;
  }
  return c;
}

// Decides what becomes of a resource line that was deleted or dropped, does it, and refreshes the
// view when something changed. Lines that cannot be dragged are ignored for the keyboard too.
void TFrameVisuCoursComplexe::Deposer(bool seance, QWidget* liste, int rang, bool clavier, const QPoint& point) {
  TEmploiDuTemps* facade = Facade();
  TNetBase* base = BaseVue();
  if (facade == nullptr || base == nullptr || !Modification) return;
  const TLigneVueCoursComplexe* ligne = LigneDeListe(seance, liste, rang);
  if (ligne == nullptr || !LigneVueGlissable(*ligne)) return;
  // The type and the resource are copied out here because the line lives in vectors that a refresh
  // may refill, while the steps below open dialogs and select cards.
  const std::uint8_t genre = GenreDeListeFicheCours(ligne->Liste);
  const std::uint32_t ressource = ligne->Ressource;
  const TMessageGrilleComplexe message = [this](const std::string& texte) { Signaler(texte); };
  if (clavier) {
    // From the keyboard: nothing from the father list; the session's resource is asked about.
    if (seance && Demander(TraduireOuCle("FicCrsCoVvSupprimerRessourceSelection")) &&
        RetirerRessourceCours(*facade, Seance, genre, ressource))
      ModificationInterne();
    return;
  }
  const TCibleVue cible = CibleSous(seance, point);
  // The whole rule is in IssueDepotRessource. It learns whether the target has a session, whether
  // it is the selected one, and whether the resource is a class or a class part. The switch only
  // carries out the answer.
  const TIssueDepotRessource issue =
      IssueDepotRessource(seance ? TSourceGlisser::ListeSeance : TSourceGlisser::ListePere, cible.Cible,
                          cible.Seance != 0, cible.Seance == Seance,
                          genre == GenreClasse || genre == GenrePartieDeClasse);
  bool fait = false;
  switch (issue) {
    case TIssueDepotRessource::Rien: break;
    case TIssueDepotRessource::AjouterASeance:
      fait = AjouterRessourceSeance(*facade, cible.Seance, genre, ressource, message);
      break;
    case TIssueDepotRessource::AjouterAColonneCarte:
      // The receiving card becomes the grid's current one before the resource goes into its
      // session.
      if (TBloc* carte = Grille->CarteDuCours(cible.Seance)) Grille->CelluleCoursCourant(carte);
      fait = AjouterRessourceSeance(*facade, cible.Seance, genre, ressource, message);
      break;
    case TIssueDepotRessource::RetirerPartitions: {
      TActionsPartitionsFenetre actions;
      // A removal from the father's list does not touch one chosen session: it goes through the
      // father's record and the partitions shown. The structure holds addresses of locals and
      // members, which is enough because it is used within this case.
      TRemplacementPartition r{base, facade, &Fiche, Pere, &PartitionsVue, &actions};
      fait = RetirerLigneDeLaListePere(r, genre, ressource);
      break;
    }
    case TIssueDepotRessource::DeplacerVersSeance:
      // Moves from the selected session to the one under the pointer.
      fait = DeplacerRessourceSeance(*facade, Seance, cible.Seance, genre, ressource, message);
      break;
    case TIssueDepotRessource::DemanderRetrait:
      // The order of the two operands matters: the resource is removed only after a Yes.
      fait = Demander(TraduireOuCle("FicCrsCoVvSupprimerRessourceSelection")) &&
             RetirerRessourceCours(*facade, Seance, genre, ressource);
      break;
  }
  // One refresh for all the cases. A refusal, a failure or Rien leaves the view and the listener
  // alone.
  if (fait) ModificationInterne();
}

void TFrameVisuCoursComplexe::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

// A layout made while the view was hidden leaves the lists hidden, so it is done again once the
// view is shown.
void TFrameVisuCoursComplexe::showEvent(QShowEvent* e) {
  TBVSkinFrame::showEvent(e);
  Disposer();
}

// Places everything from the current size, with a title strip above and two print strips below.
// With a height of 420, bas is 420 - 48 = 372 and hauteur is 372 - 22 = 350. The max calls keep
// sizes from going negative in a small window.
void TFrameVisuCoursComplexe::Disposer() {
  const int bas = std::max(0, height() - 2 * vueHauteurImpression);
  BVSkinPanelTitreGrille->setGeometry(0, 0, width(), vueHauteurTitre);
  const int haut = vueHauteurTitre, hauteur = std::max(0, bas - haut);
  // A multi-list takes the height its lines need, at most what is left above the bottom panel.
  const auto liste = [](TBVMultiListes* m, int y, int largeur, int basDispo) {
    m->setGeometry(vueMarge, y, largeur, std::max(0, std::min(m->HauteurNecessaire(), basDispo - y)));
    m->Disposer();
    m->show();  // a multi-list laid out while the view is hidden hides itself
  };
  PanelCoursPere->setGeometry(0, haut, vueLargeurPere, hauteur);
  LabelCoursComplexe->setGeometry(vueMarge, 2, vueLargeurPere - 28, 16);
  ImageVerrouillagePere->setGeometry(vueLargeurPere - 22, 2, 16, 16);
  PanelPartition->setGeometry(0, std::max(0, hauteur - vueHauteurPartition), vueLargeurPere, vueHauteurPartition);
  BtnChoisirPartition->setGeometry(vueMarge, 3, vueLargeurPere - 2 * vueMarge, vueHauteurPartition - 6);
  // The list is bounded by the partition panel. With hauteur at 350 that panel starts at 322, so
  // the list runs from 20 down to 318 at most.
  liste(MultiListeCoursPere, vueHauteurLibelle + 2, vueLargeurPere - 2 * vueMarge, PanelPartition->y() - vueMarge);

  // The grid takes what the fixed panels leave: at a width of 940 that is 940 - 163 - 175 - 150 =
  // 452. Below 488 its width is 0 and the side panels overlap.
  const int xGrille = vueLargeurPere,
            largeurGrille = std::max(0, width() - vueLargeurPere - vueLargeurSeance - vueLargeurBoutons);
  PanelGrilleEtTitre->setGeometry(xGrille, haut, largeurGrille, hauteur);
  LabelJourEtHeure->setGeometry(0, 2, largeurGrille, 16);
  PanelGrille->setGeometry(0, vueHauteurLibelle + 2, largeurGrille, std::max(0, hauteur - vueHauteurLibelle - 2));
  Grille->setGeometry(0, 0, PanelGrille->width(), PanelGrille->height());

  PanelSeance->setGeometry(xGrille + largeurGrille, haut, vueLargeurSeance, hauteur);
  LabelSeanceSelectionnee->setGeometry(vueMarge, 2, vueLargeurSeance - 2 * vueMarge, 16);
  PanelPondAlt->setGeometry(0, std::max(0, hauteur - vueHauteurPondAlt), vueLargeurSeance, vueHauteurPondAlt);
  if (auto* l = PanelPondAlt->findChild<QLabel*>("LabelAlternance")) l->setGeometry(vueMarge, 5, 40, 16);
  if (auto* l = PanelPondAlt->findChild<QLabel*>("LabelPonderation")) l->setGeometry(vueMarge, 29, 40, 16);
  ComboAlternance->setGeometry(46, 2, vueLargeurSeance - 50, 22);
  ComboPonderation->setGeometry(46, 26, vueLargeurSeance - 50, 22);
  // The read-only field and the weighting combo share one place, since AfficherSeance shows one or
  // the other. The geometry is copied after the combo has been placed.
  PanelPonderation->setGeometry(ComboPonderation->geometry());
  EditPonderation->setGeometry(0, 0, PanelPonderation->width() - 24, 22);
  BtnPonderation->setGeometry(PanelPonderation->width() - 22, 0, 22, 22);
  liste(MultiListeSeance, vueHauteurLibelle + 2, vueLargeurSeance - 2 * vueMarge, PanelPondAlt->y() - vueMarge);

  PanelBoutonCours->setGeometry(width() - vueLargeurBoutons, haut, vueLargeurBoutons, hauteur);
  // The controls stand one under the other in steps of 24 + 2 = 26 pixels, so the first is at 6,
  // the second at 32 and the seventh at 162.
  int y = 6;
  for (QWidget* w : {static_cast<QWidget*>(BtnViderSeance), static_cast<QWidget*>(BtnViderToutesSeances),
                     static_cast<QWidget*>(BtnDupliquer), static_cast<QWidget*>(BtnSupprimer),
                     static_cast<QWidget*>(CBVerrouiller), static_cast<QWidget*>(LabelNombreProf),
                     static_cast<QWidget*>(ComboNombreProfsVisibles)}) {
    w->setGeometry(6, y, vueLargeurBoutons - 12, vueHauteurBouton - 2);
    y += vueHauteurBouton + 2;
  }
  const auto rangee = [this](QWidget* panneau, int yRangee, TBVSkinCheckBox* caseRangee,
                             const std::array<TBVSkinRadioButton*, 3>& radios) {
    panneau->setGeometry(0, yRangee, width(), vueHauteurImpression);
    // The radios start after the box when the strip has one. The classes' strip puts them at 484,
    // 596 and 708, and the teachers' strip, without a box, at 220, 332 and 444.
    int x = 220;
    if (caseRangee != nullptr) {
      caseRangee->setGeometry(x, 2, 260, vueHauteurImpression - 4);
      x += 264;
    }
    for (TBVSkinRadioButton* r : radios) {
      r->setGeometry(x, 2, 110, vueHauteurImpression - 4);
      x += 112;
    }
    if (auto* l = panneau->findChild<QLabel*>()) l->setGeometry(4, 2, 212, vueHauteurImpression - 4);
  };
  rangee(PanelImpressionZOKClasse, bas, CBImpressionMonoBloc, RBClasses);
  rangee(PanelImpressionProf, bas + vueHauteurImpression, nullptr, RBProfesseurs);
}

}  // namespace brevanor
