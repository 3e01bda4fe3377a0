/*
 * Paints the course sheet's lists and turns the user's gestures on them into calls to the
 * installed actions. Installer hangs closures on the multi-list; they share Etat and the private
 * data D, and read the record afresh from the dialog context when they run. Grid rows count from 0
 * with the title row first, selected rows count data rows from 1, and a record row is the grid row
 * plus 1. Diagnostic displays are made on demand, often while painting, in slots that
 * ReinitialiserDiagnostics must have sized, and are then placed by ReplacerDiagnosticsDeLaListe.
 */
#include "ui/coursedialogs/ListesFicheCours.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <array>

#include "kernel/Traduire.h"
#include "model/reference/TypesDispo.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/resources/courses/CreationCours.h"
#include "ui/resources/courses/LegendeDiagnostic.h"
#include "ui/resources/courses/RessourcesFicheCours.h"

namespace brevanor {

namespace {

constexpr int largeursColonnesFiche[3] = {85, 75, 15};
constexpr TColor grisFiche = 0x808080;

// The kit's large-font mode: 8 points in place of 7.
int pointsFiche() {
  // Without a kit context the display state is not consulted at all, and the size stays 7.
  if (ContexteKit() == nullptr) return 7;
  IApplicationKit* a = EtatAffichages().Application;
  return a != nullptr && a->GrandesPolices() ? 8 : 7;
}

QString texteFiche(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Nothing installed: no zoomed grid, no cause, every class covered, no message.
IEnvironnementListesFicheCours& environnementVide() {
  // One static instance serves as the stand-by answerer, so Env() can hand out a reference without
  // a null test at each call.
  static IEnvironnementListesFicheCours vide;
  return vide;
}

}  // namespace

TCanevasFiche::TCanevasFiche(const QFont& police) : Mesure(police) {}

std::int32_t TCanevasFiche::LargeurTexte(std::string_view texte) {
  // The length is passed along because a string_view need not end with a null byte.
  return Mesure.horizontalAdvance(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

std::string TCanevasFiche::AjusterTexte(std::string_view texte, std::int32_t largeur) {
  // A negative width counts as 0: the cell painter passes the cell's width less 5, which falls
  // below zero in a column narrower than that.
  return Mesure.elidedText(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())), Qt::ElideRight,
                           std::max(0, largeur))
      .toStdString();
}

struct TListesFicheCours::TDonnees {
  // The multi-list and the context are borrowed and must be alive while the handlers run; only
  // SourcePropre and the displays in the slots are released from here.
  TBVMultiListes& Listes;
  TContexteDialoguesCours& Contexte;
  ISourceListesFicheCours* SourceDonnee = nullptr;
  std::unique_ptr<TSourceListesFicheCoursBase> SourcePropre;
  // The base over which SourcePropre was built. Source() compares it with the context's base, so
  // that opening or closing a base replaces the source at the next read.
  TNetBase* BaseSource = nullptr;
  IActionsListesFicheCours* Actions = nullptr;
  IEnvironnementListesFicheCours* Environnement = nullptr;
  // Per list, one slot per data row with its two places (columns 1 and 2).
  using TEmplacement = std::array<QPointer<TAffichageDiagnostic>, 2>;
  // List n is at index n - 1 and grid row r at slot r - 1, the title row having none. The displays
  // are children of the list's inner widget, which may destroy them first; QPointer then turns
  // null instead of dangling.
  std::array<std::vector<TEmplacement>, NombreListesFiche> Emplacements;

  std::function<void(QPainter&, TZoKCustomList*, int, const TRect&)> Titre;
  // Paints the title row of a list after the list's own painting.
  class TFiltreTitres : public QObject {
   public:
    explicit TFiltreTitres(TDonnees& d) : Donnees(d) {}
    // Sending the paint event again re-enters this filter, where EnCours lets it through to the
    // list. The titles are then painted on top, and true is returned so that Qt does not deliver
    // the first event too, which would cover them.
    bool eventFilter(QObject* objet, QEvent* e) override {
      auto* l = dynamic_cast<TZoKCustomList*>(objet);
      if (EnCours || e->type() != QEvent::Paint || l == nullptr || !Donnees.Titre || l->FixedRows() < 1)
        return false;
      EnCours = true;  // the list's own painting first
      (void)QCoreApplication::sendEvent(l, e);
      EnCours = false;
      QPainter p(l);
      for (int c = 0; c < l->ColCount(); ++c) Donnees.Titre(p, l, c, l->RectangleDeCellule(c, 0));
      return true;
    }

   private:
    TDonnees& Donnees;
    bool EnCours = false;
  };
  // Destroying this member is enough to detach it from the lists, since Qt drops a destroyed
  // filter object by itself.
  TFiltreTitres Filtre{*this};

  // Turns null when the multi-list is destroyed first, which the reference Listes cannot tell; the
  // destructor relies on it.
  QPointer<TBVMultiListes> Garde;
  bool Installees = false;

  TDonnees(TBVMultiListes& l, TContexteDialoguesCours& c) : Listes(l), Contexte(c), Garde(&l) {}
  ISourceListesFicheCours& Source() {
    // A given source wins over the built one, even when the base changes.
    if (SourceDonnee != nullptr) return *SourceDonnee;
    if (!SourcePropre || BaseSource != Contexte.Base) {
      SourcePropre = std::make_unique<TSourceListesFicheCoursBase>(Contexte.Base);
      BaseSource = Contexte.Base;
    }
    return *SourcePropre;
  }
  IEnvironnementListesFicheCours& Env() { return Environnement != nullptr ? *Environnement : environnementVide(); }
  static void Vider(std::vector<TEmplacement>& emplacements) {
    // Deleting a display also takes it out of its parent widget; an empty place or one already
    // destroyed gives a null pointer, on which delete does nothing.
    for (TEmplacement& e : emplacements)
      for (QPointer<TAffichageDiagnostic>& a : e) delete a.data();
    emplacements.clear();
  }
};

TListesFicheCours::TListesFicheCours(TBVMultiListes& listes, TContexteDialoguesCours& contexte)
    : D(std::make_unique<TDonnees>(listes, contexte)) {}

TListesFicheCours::~TListesFicheCours() {
  // Comes before the multi-list is touched, and holds when it is already gone: its child displays
  // went with it and the places read as null.
  for (auto& e : D->Emplacements) TDonnees::Vider(e);
  // A multi-list that outlives the lists keeps no painter or handler of theirs.
  if (TBVMultiListes* m = D->Garde.data(); m != nullptr && D->Installees) {
    m->SupprimerColonnes();
    m->SurSelection = m->SurSuppression = nullptr;
    m->SurAccederInfoFantome = nullptr;
    m->SurListeAccederHint = nullptr;
    m->SetSurAccederCouleursFantome({});
  }
}

void TListesFicheCours::SetSource(ISourceListesFicheCours* source) { D->SourceDonnee = source; }
void TListesFicheCours::SetActions(IActionsListesFicheCours* actions) { D->Actions = actions; }
void TListesFicheCours::SetEnvironnement(IEnvironnementListesFicheCours* environnement) {
  D->Environnement = environnement;
}

bool TListesFicheCours::SuppressionPermise(int liste) const { return SuppressionPermiseFicheCours(Etat, liste); }

// Can be run again: the columns are removed before being added, the handlers are replaced, and Qt
// does not double an event filter installed twice on one object.
void TListesFicheCours::Installer() {
  TBVMultiListes& m = D->Listes;
  m.SupprimerColonnes();
  D->Installees = true;
  const auto indice = [this](TZoKCustomList* l) { return D->Listes.IndiceListe(l); };

  // Column 1: the subjects and resources; its title the list's name and the creation picture.
  const TPeintreCellule cellule = [this, indice](TZoKCustomList* l, int colonne, int ligne, TListZoKDrawState,
                                                 TRect& rect) {
    QPainter* p = l->Canevas();
    const int liste = indice(l);
    if (p == nullptr || liste < 1) return;
    // Grid row 1, the first data row, is row 2 of the record's list; row 1 stands for the creation
    // row.
    const auto rangFiche = static_cast<std::uint32_t>(ligne + 1);
    const TypeFicheCours& fiche = D->Contexte.FicheCours();
    p->save();
    const QRect zone(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
    p->setClipRect(zone);
    // The kit has filled the cell and set its brush and pen for the row's state.
    if (colonne != 0) {
      p->fillRect(zone, p->brush().color());
      const std::string t = TexteColonne2FicheCours(D->Source(), fiche, liste, rangFiche);
      // Column 2 holds either a text or the diagnostic display, never both: while
      // Etat.SourceDiagnostic is set, the text is left out. Column 3 gets its background alone.
      if (colonne == 1 && !Etat.SourceDiagnostic && !t.empty()) {
        p->setFont(PoliceKit("Arial", pointsFiche(), true));
        DessinerTexteCelluleSansFond(*p, rect, 2, 1, QString::fromStdString(t), 0);
      } else if (colonne == 1 && Etat.SourceDiagnostic) {
        // The row's display of columns 2 and 3 shows the causes of the place tried.
        if (TAffichageDiagnostic* a = DiagnosticLigne(liste, ligne, 1))
          a->SetCausesImages(CausesLigneFicheCours(D->Env(), fiche, liste, rangFiche));
      }
      p->restore();
      return;
    }
    const QFont police = PoliceKit("Arial", pointsFiche(), true);
    p->setFont(police);
    TCanevasFiche canevas(police);
    // The labels are cut for 5 pixels less than the cell: in a cell 85 wide they must fit in 80.
    const TDessinColonne1Fiche d = DessinColonne1FicheCours(D->Source(), D->Env(), fiche, D->Contexte.ConfigFicheCours,
                                                           Etat, liste, rangFiche, &canevas, rect.Largeur() - 5);
    TRect texte = rect;
    if (d.AvecPastille) {
      // A QRect made of two corners includes both, so the mark covers 10 pixels, from 5 to 14, and
      // the text area starts right after it at 15.
      p->fillRect(QRect(QPoint(rect.Left + 5, rect.Top + 2), QPoint(rect.Left + 14, rect.Bottom - 3)),
                  VersQColor(static_cast<TColor>(d.CouleurPastille)));
      texte.Left += 15;
    }
    // The red comes from the application context reached through the base. With no base, a row
    // marked red falls through to the grey test.
    TContexteApplication* app = D->Contexte.Base != nullptr ? D->Contexte.Base->Contexte() : nullptr;
    if (d.Rouge && app != nullptr) p->setPen(VersQColor(static_cast<TColor>(CouleurTypeDispoRouge(*app))));
    else if (d.Gris) p->setPen(VersQColor(grisFiche));
    // The row's display of a one-course sheet (or while a place is tried) in its cell.
    const bool unSeulCours = fiche.Cours.GetNombreElements() == 1;
    // List 1 never has a display in this column, nor does a sheet of several courses.
    TAffichageDiagnostic* affichage = liste > 1 && unSeulCours ? DiagnosticLigne(liste, ligne, 0) : nullptr;
    if (affichage != nullptr) {
      affichage->SetAfficherOccupation(d.VerrouEtCauses);
      if (d.VerrouEtCauses) affichage->SetCausesOccupation(d.Causes & CausesRougesRessource);
    }
    if (d.NombreADroite) {
      TRect droite = texte;
      // The number takes 20 pixels at the right, before a visible display. With a right edge at 85
      // and a display 15 wide, it lies from 50 to 70 and the label must end at 50. The max keeps
      // it from starting left of the label in a narrow cell.
      droite.Right -= affichage != nullptr && affichage->isVisible() ? affichage->LargeurTotale() : 0;
      droite.Left = std::max(texte.Left, droite.Right - 20);
      DessinerTexteCelluleSansFond(*p, droite, 2, 1, QString::number(*d.NombreADroite), DT_RIGHT);
      texte.Right = droite.Left;
    }
    DessinerTexteCelluleSansFond(*p, texte, 2, 1, QString::fromStdString(d.Texte), 0);
    p->restore();
  };

  // The title row (the lists' creation row): painted over the kit's creation label once the
  // list has painted, so that it shows the list's name, the creation picture and the count.
  D->Titre = [this, indice](QPainter& p, TZoKCustomList* l, int colonne, const TRect& rect) {
    // Reached both from the kit's title painters and from the paint filter, with a different
    // painter object each time; hence the painter comes as a parameter.
    const int liste = indice(l);
    if (liste < 1) return;
    p.save();
    const QRect zone(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
    p.setClipRect(zone);
    p.fillRect(zone, VersQColor(l->CreateColor()));
    p.setFont(PoliceKit("Arial", pointsFiche(), false));
    p.setPen(VersQColor(l->CouleurTexteCreation()));
    TRect texte = rect;
    if (colonne == 0) {
      if (CreationOfferteFicheCours(Etat, liste)) {
        const QImage ajout = ImageParNom("+AjoutItem");
        // Centred in height: a picture 12 high in a row of 20 starts 4 pixels down. The text then
        // moves right by the picture's width plus 2.
        p.drawImage(QPoint(rect.Left + 1, rect.Top + (rect.Hauteur() - ajout.height()) / 2), ajout);
        texte.Left += ajout.width() + 2;
      }
      DessinerTexteCelluleSansFond(p, texte, 2, 1, texteFiche(CleTitreListeFicheCours(liste)), 0);
    } else if (colonne == 1) {
      DessinerTexteCelluleSansFond(p, texte, 2, 1,
                                   QString::fromStdString(TitreColonne2FicheCours(D->Contexte.FicheCours(), liste)), 0);
    }
    p.restore();
  };
  const TPeintreCellule titre = [this](TZoKCustomList* l, int colonne, int, TListZoKDrawState, TRect& rect) {
    if (QPainter* p = l->Canevas()) D->Titre(*p, l, colonne, rect);
  };
  for (int i = 1; i <= m.ListCount(); ++i) m.Liste(i)->ListeInterne()->installEventFilter(&D->Filtre);

  // Columns 1 and 2: the creation row adds, a row changes its resource.
  const TRappelEdition rappel = [this, indice](TZoKCustomList* l, int, int ligne, bool& continuer,
                                               TypeToucheDeValidation&) {
    // Cleared before any test, so that the kit is told not to go on whichever way the handler
    // returns.
    continuer = false;
    const int liste = indice(l);
    if (liste < 1) return;
    if (Etat.Modifiable && !Etat.Consultation) {
      // The creation row is grid row 0 and is passed as 1; the first data row is passed as 2. The
      // actions tell adding from changing by this number.
      if (D->Actions != nullptr) D->Actions->ModifierLigne(liste, static_cast<std::uint32_t>(ligne + 1));
      return;
    }
    // A refused gesture stays silent when the surroundings' facts give no message.
    if (const auto message = MessageModificationImpossibleFiche(D->Env().FaitsModification()))
      D->Env().AfficherInformation(TraduireOuCle("FicRubriModificationImpossible"), *message);
  };

  // The third column has no edit handler, and one painter serves for both its creation and title
  // rows, as for the other two.
  for (int c = 0; c < 3; ++c)
    m.AjouterColonne(std::to_string(c + 1), largeursColonnesFiche[c], c < 2 ? rappel : TRappelEdition{}, cellule,
                     titre, titre);
  if (TBVMListe* deux = m.Liste(2)) {
    // Removal is switched on for every list here; whether a given removal goes ahead is decided at
    // the gesture, in SurSuppression.
    const TZoKOptions options = deux->ZoKOptions() | AvecSuppression;
    for (int i = 1; i <= m.ListCount(); ++i) m.Liste(i)->SetZoKOptions(options);
  }

  m.SurSelection = [this](QWidget* s) {
    // Called before the early returns, so the window also hears of changes in list 1 and of
    // emptied selections.
    if (SurChangementSelection) SurChangementSelection();
    const int liste = D->Listes.IndiceListe(s);
    TBVMListe* l = D->Listes.Liste(liste);
    if (l == nullptr || liste == 1) return;
    // Selected row 1 becomes record row 2; 0 is free to mean that nothing is selected.
    const std::uint32_t premiere = l->NombreLignesSelectionnees() > 0 ? l->LigneSelectionnee(1) + 1 : 0;
    const TypeFicheCours& fiche = D->Contexte.FicheCours();
    SelectionListeFicheCours(fiche, Etat, liste, premiere);
    if (premiere == 0) return;
    bool liees = false;
    // The linked rows come back as record rows, so record row 3 is selected as data row 2.
    for (const TLigneListeFiche& r : LignesLieesFicheCours(fiche, liste, premiere))
      if (TBVMListe* autre = D->Listes.Liste(r.Liste)) {
        autre->SelectionnerLigne(static_cast<int>(r.Ligne) - 1);
        liees = true;
      }
    if (liees) D->Listes.Invalider();
  };

  m.SurSuppression = [this](QWidget* s) {
    const int liste = D->Listes.IndiceListe(s);
    TBVMListe* l = D->Listes.Liste(liste);
    if (l == nullptr || l->NombreLignesSelectionnees() == 0) return;
    // A removal that did not come from the keyboard is taken as a drag, for which the drop point
    // matters.
    const bool parGlisser = !l->SuppressionClavierEnCours();
    const QPoint point = PointDeLacher ? PointDeLacher() : QCursor::pos();
    // The zoomed grid is offered the dropped row first. Once it accepts, the drop is not a
    // removal, although the point may lie outside the window.
    if (parGlisser && Etat.GrilleZoomOuverte && D->Env().OffrirDepotGrille(liste, point.x(), point.y())) return;
    const QWidget* fenetre = D->Listes.window();
    // frameGeometry is in screen coordinates like the point and includes the window's frame, so a
    // drop on the title bar counts as inside.
    const bool dansFenetre = fenetre != nullptr && fenetre->frameGeometry().contains(point);
    // Only the first selected row is considered; an empty decision changes nothing.
    const auto decision = SuppressionFicheCours(D->Contexte.FicheCours(), Etat, liste, l->LigneSelectionnee(1) + 1,
                                                parGlisser, dansFenetre);
    if (decision && D->Actions != nullptr) D->Actions->EnleverRessource(decision->Genre, decision->Ressource);
  };

  m.SurAccederInfoFantome = [this](QWidget* s, int, int ligne) {
    const int liste = D->Listes.IndiceListe(s);
    return QString::fromStdString(TexteFantomeFicheCours(D->Source(), D->Contexte.FicheCours(),
                                                         D->Contexte.ConfigFicheCours, liste,
                                                         static_cast<std::uint32_t>(ligne + 1)));
  };

  m.SetSurAccederCouleursFantome([this](QWidget* s, TColor& fond, TColor& forme) {
    const int liste = D->Listes.IndiceListe(s);
    const QPoint point = PointDeLacher ? PointDeLacher() : QCursor::pos();
    TZoneFantomeFiche zone = TZoneFantomeFiche::Ailleurs;
    // The list under the cursor is tested before the grids, so it wins where the two overlap on
    // screen.
    if (s != nullptr && s->rect().contains(s->mapFromGlobal(point))) zone = TZoneFantomeFiche::Liste;
    else if (D->Env().PointSurGrille(point.x(), point.y())) zone = TZoneFantomeFiche::Grille;
    const auto [f, t] = CouleursFantomeFicheCours(zone, SuppressionPermise(liste));
    fond = static_cast<TColor>(f);
    forme = static_cast<TColor>(t);
  });

  m.SurListeAccederHint = [this](QWidget*, int noListe, int colonne, int ligne, std::string&, int&) -> QString {
    // This handler receives lists counted from 0, unlike the others: 1 here is list 2. List 1, the
    // title row and the other columns give no hint.
    const int liste = noListe + 1;
    if (!Etat.SourceDiagnostic || colonne != 0 || liste < 2 || ligne < 1) return {};
    const TypeElementFicheCours* e =
        ElementDeListeFicheCours(static_cast<std::uint32_t>(ligne + 1), static_cast<std::uint8_t>(liste - 1),
                                 D->Contexte.FicheCours());
    if (e == nullptr || ElementEstVide(*e)) return {};
    const TypeDiagnostics causes = D->Env().CausesRessource(GenreDeListeFicheCours(e->Liste), e->Numero,
                                                            e->EstRemplacement);
    const std::string_view cle = CleIndicationFicheCours(liste, causes);
    return cle.empty() ? QString() : texteFiche(cle);
  };

  for (int i = 1; i <= m.ListCount(); ++i) ReinitialiserDiagnostics(i);
}

// Rows and columns without a slot give null, so callers can ask freely. An existing display is
// returned as it is; otherwise the state and the number of courses decide whether one is made.
TAffichageDiagnostic* TListesFicheCours::DiagnosticLigne(int liste, int ligne, int colonne) {
  if (liste < 1 || liste > NombreListesFiche || ligne < 1 || colonne < 0 || colonne > 1) return nullptr;
  auto& emplacements = D->Emplacements[static_cast<std::size_t>(liste - 1)];
  if (ligne > static_cast<int>(emplacements.size())) return nullptr;
  QPointer<TAffichageDiagnostic>& place = emplacements[static_cast<std::size_t>(ligne - 1)][static_cast<std::size_t>(colonne)];
  if (place) return place.data();
  const bool unSeulCours = D->Contexte.FicheCours().Cours.GetNombreElements() == 1;
  TBVMListe* l = D->Listes.Liste(liste);
  if (l == nullptr || !DiagnosticACreerFicheCours(Etat, unSeulCours, colonne)) return nullptr;
  auto* a = new TAffichageDiagnostic(l->ListeInterne());
  a->SetGenreListe(static_cast<std::uint8_t>(liste - 1));
  a->Base = D->Contexte.Base;
  a->AligneADroite = colonne == 0;
  a->hide();
  // Stored before the placing, which walks the slots: a display not yet in its slot would stay
  // hidden.
  place = a;
  ReplacerDiagnosticsDeLaListe(liste);
  return a;
}

void TListesFicheCours::ReinitialiserDiagnostics(int liste) {
  if (liste < 1 || liste > NombreListesFiche) return;
  auto& emplacements = D->Emplacements[static_cast<std::size_t>(liste - 1)];
  // The old displays go before the resize, so no row inherits the display of a former one. A list
  // of 4 grid rows then gets 3 slots, and one with no rows gets none.
  TDonnees::Vider(emplacements);
  const TBVMListe* l = D->Listes.Liste(liste);
  if (l != nullptr) emplacements.resize(static_cast<std::size_t>(std::max(0, l->RowCount() - 1)));
}

void TListesFicheCours::ReplacerDiagnosticsDeLaListe(int liste) {
  if (liste < 1 || liste > NombreListesFiche) return;
  TBVMListe* l = D->Listes.Liste(liste);
  if (l == nullptr) return;
  TZoKCustomList* interne = l->ListeInterne();
  // Heights and widths are read from the kit at each call, title row included, so the index in
  // them is the grid row or column; slot 0 is therefore passed as row 1.
  std::vector<int> hauteurs, largeurs;
  for (int r = 0; r < interne->RowCount(); ++r) hauteurs.push_back(interne->HauteurLigne(r));
  for (int c = 0; c < interne->ColCount(); ++c) largeurs.push_back(interne->LargeurColonne(c));
  const auto& emplacements = D->Emplacements[static_cast<std::size_t>(liste - 1)];
  for (std::size_t i = 0; i < emplacements.size(); ++i)
    for (int c = 0; c < 2; ++c) {
      TAffichageDiagnostic* a = emplacements[i][static_cast<std::size_t>(c)].data();
      if (a == nullptr) continue;
      const TPlaceDiagnosticFiche place = PlacerDiagnosticFicheCours(
          static_cast<int>(i) + 1, c, interne->LigneHaut(), interne->HauteurClient(), hauteurs, largeurs,
          interne->ListLineWidth(), a->AligneADroite, a->LargeurTotale(), interne->DefaultRowHeight());
      if (!place.Visible) {
        a->hide();
        continue;
      }
      // The coordinates are those of the inner list widget, the display's parent.
      a->setGeometry(place.Gauche, place.Haut, a->LargeurTotale(), place.Hauteur);
      a->show();
    }
}

void TListesFicheCours::SelectionnerLignesRessource(std::uint8_t genre, std::uint32_t numero) {
  // The genre's list counts from 0 and the multi-list's from 1. Nothing is deselected here, so the
  // rows add to whatever the list has selected.
  const int liste = ListeDeGenreFicheCours(genre) + 1;
  TBVMListe* l = D->Listes.Liste(liste);
  if (l == nullptr) return;
  for (const std::uint32_t r : LignesRessourceFicheCours(D->Contexte.FicheCours(), genre, numero))
    l->SelectionnerLigne(static_cast<int>(r) - 1);
  D->Listes.Invalider();
}

// ---- The course list logic.

void TActionsListesFicheCoursCours::ModifierLigne(int liste, std::uint32_t ligne) {
  // Emptied before the range test, so that a refused gesture does not leave the courses of the
  // previous one.
  CoursModifies.clear();
  if (liste < 1 || liste > NombreListesFiche || ligne < 1) return;
  // The sheet's rows as the logic's lines: each list's entries in their order.
  TContenuFicheCours lignes;
  lignes.Type = Fiche.Type;
  lignes.Duree = Fiche.Duree;
  for (const TypeElementFicheCours& e : Fiche.Elements)
    if (!ElementEstVide(e)) lignes.Entrees.push_back({e.Liste, e.Numero, 1, static_cast<std::int32_t>(e.Valeur)});
  // Back to the logic's count: the creation row, passed as 1, becomes 0 and the first data row,
  // passed as 2, becomes 1.
  CoursModifies = ModifierRessourceLigneFicheCours({&lignes, 0, false}, static_cast<std::uint8_t>(liste), ligne - 1);
}

void TActionsListesFicheCoursCours::EnleverRessource(std::uint8_t genre, std::uint32_t ressource) {
  // The namespace is needed: the plain name would find this method, which hides the function and
  // returns nothing.
  CoursModifies = brevanor::EnleverRessource(genre, ressource);
}

}  // namespace brevanor
