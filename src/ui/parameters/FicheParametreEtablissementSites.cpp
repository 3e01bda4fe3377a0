/*
 * Builds the settings page for a school's sites and passes what the user does on to a page model,
 * which holds the state. A handler usually changes the model and then calls Montrer, which fills
 * the controls again from it, so a choice the model did not take is undone on screen. One busy
 * flag, Occupee, covers creation and refilling, so that setting a control does not come back as a
 * user action. The travels grid stores no cell text: its painters read the model's travel rows
 * directly, which is why those rows are rebuilt before the grid is refilled. The sites list is an
 * embedded frame with its own editor, which reports a change in the number of sites so that the
 * travels can follow.
 */
#include "ui/parameters/FicheParametreEtablissementSites.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/parameters/ChoixListesParametres.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/FicheSaisieParametresEnListe.h"

namespace brevanor {

namespace {

QString fpsTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
QString fpsQ(const std::string& t) { return QString::fromStdString(t); }

// Pixel sizes for the layout and the cell text. DT_NOPREFIX keeps an ampersand in a site name as a
// plain character instead of an underline mark.
constexpr int fpsMarge = 8, fpsTitre = 22, fpsLigne = 24, fpsCombo = 70, fpsMargeCellule = 3;
constexpr int fpsFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// Not owned: the constructor sets it and the destructor clears it.
TFicheParametreEtablissementSites* fpsPageCourante = nullptr;

// What the page asks of the program: the grids and the displays through the window's
// services.
class TServicesPageSitesProgramme : public IServicesPageSites {
 public:
  // Keeps a reference, so the window's services must outlive this object and therefore the page
  // that owns it.
  explicit TServicesPageSitesProgramme(IServicesFenetreParametres& fenetre) : Fenetre(fenetre) {}
  void RafraichirGrillesAffichage() override {
    // Without a kit context there are no displays to refresh. The groups and the current display
    // are tested too, as either can be absent.
    if (!ContexteKit()) return;
    if (TGroupesDeTravailApp* groupes = EtatAffichages().Groupes)
      if (TFormAffichageZOK* fiche = groupes->FicheAffichageCourante()) fiche->RafraichirGrilles();
  }
  void ActualiserListeGenreCourant() override { Fenetre.ActualiserListeGenre(Fenetre.GenreAffichageCourant()); }
  void ActualiserAffichages() override { Fenetre.ActualiserAffichages(0, 0, 0, 0); }

 private:
  IServicesFenetreParametres& Fenetre;
};

}  // namespace

TFicheParametreEtablissementSites* TFicheParametreEtablissementSites::PageCourante() { return fpsPageCourante; }

// The model is made before FormCreate because the controls' handlers and the first Montrer read
// it. The page registers itself first, so code running during the creation can already find it.
TFicheParametreEtablissementSites::TFicheParametreEtablissementSites(QWidget* parent, TContexteApplication& contexte,
                                                                     TContexteParametres& parametres,
                                                                     IServicesPageSites& services, bool consultation)
    : TBVSkinFrame(parent), Contexte(contexte), Modele(std::make_unique<TPageSites>(contexte, services, consultation)) {
  fpsPageCourante = this;
  FormCreate(contexte, parametres);
}

TFicheParametreEtablissementSites::~TFicheParametreEtablissementSites() {
  // If a newer page has registered since, its pointer must stay, so the page clears the pointer
  // only when it is still its own.
  if (fpsPageCourante == this) fpsPageCourante = nullptr;
}

// Returns null when the request carries no application, so the caller must test the result. The
// new page belongs to the Qt parent given in the request.
TBVSkinFrame* TFicheParametreEtablissementSites::Creer(const TDemandePageParametres& demande) {
  if (demande.Groupes.Application == nullptr) return nullptr;
  auto services = std::make_unique<TServicesPageSitesProgramme>(demande.Groupes.Services);
  auto* page = new TFicheParametreEtablissementSites(demande.Proprietaire, *demande.Groupes.Application,
                                                     demande.Groupes.Contexte, *services,
                                                     demande.Groupes.Conditions.SessionEnConsultation());
  // The constructor took the services by reference; moving the unique_ptr hands over ownership
  // without moving the object, so the model's reference stays good. ServicesPropres is declared
  // before Modele, hence destroyed after it, and the model never outlives its services.
  page->ServicesPropres = std::move(services);
  return page;
}

void TFicheParametreEtablissementSites::FormCreate(TContexteApplication& contexte, TContexteParametres& parametres) {
  setObjectName("FicheParametreEtablissementSites");
  // Stays true until the first Montrer is done, so the handlers wired below ignore whatever the
  // filling sets off.
  Occupee = true;
  LabelTitreSite = new TBVSkinPanelTitre(this);
  LabelTitreSite->setObjectName("LabelTitreSite");
  LabelTitreSite->SetCaption(fpsTexte("FicEtatSites"));
  LabelTitreSite->SetBoutonAide(true);
  LabelTitreSite->SetIdentifiantAide("MFicheSites");
  ActiveSite = new TBVSkinCheckBox(this);
  ActiveSite->setObjectName("ActiveSite");
  ActiveSite->SetCaption(fpsTexte("FicEtatActiverGestionSites"));
  ActiveSite->OnClick = [this](QWidget*) {
    if (!Occupee) ProtegerGestionnaire([this] { CliquerGestion(); });
  };
  PanelGestionSite = new TBVSkinPuceTitre(this);
  PanelGestionSite->setObjectName("PanelGestionSite");

  // Must exist before the libelle calls below, which use it as the parent of their labels.
  PanelOptionsGen = new QWidget(this);
  PanelOptionsGen->setObjectName("PanelOptionsGen");
  const auto libelle = [this](const char* nom, const char* cle) {
    auto* l = new TBVLabel(PanelOptionsGen);
    l->setObjectName(nom);
    l->SetCaption(fpsTexte(cle));
    return l;
  };
  LabelNombre = libelle("LabelNombre", "FicetatMaximumDeChangements");
  LabelProfesseur = libelle("LabelProfesseur", "FicetatMaximumPourProfs");
  LabelClasse = libelle("LabelClasse", "FicetatMaximumPourClasses");
  for (bool professeurs : {true, false}) {
    auto* c = new TBVbsSkinComboBox(PanelOptionsGen);
    c->setObjectName(professeurs ? "ComboMaxProfs" : "ComboMaxEleves");
    // Qt sends activated for a user's choice, even of the item already shown, and not for
    // setCurrentIndex. The index is a position in the model's Maxima, the list Montrer fills the
    // box from.
    QObject::connect(c, qOverload<int>(&QComboBox::activated), this, [this, professeurs](int i) {
      if (Occupee || i < 0) return;
      ProtegerGestionnaire([&] {
        (void)Modele->ChoisirMaximum(professeurs, i);
        Montrer();
      });
    });
    (professeurs ? ComboMaxProfs : ComboMaxEleves) = c;
  }
  PanelTitreOptions = new TBVSkinPuceTitre(PanelOptionsGen);
  PanelTitreOptions->setObjectName("PanelTitreOptions");
  PanelTitreOptions->SetCaption(fpsTexte("FicEtatOptionsChangementsSites"));
  LabelPermettreOptions = libelle("LabelPermettreOptions", "FicEtatPermettreChangement");
  for (std::uint8_t mode : {TPageSites::ATourMoment, TPageSites::SurPauses}) {
    auto* rb = new TBVSkinRadioButton(PanelOptionsGen);
    rb->setObjectName(mode == TPageSites::ATourMoment ? "RBToutMoment" : "RBSurPauses");
    rb->SetCaption(fpsTexte(mode == TPageSites::ATourMoment ? "FicEtatAToutMoment" : "FicEtatSurPausesDefinies"));
    // Looks at both buttons at the time of the click rather than at the one clicked; with neither
    // checked the model gets SansGestion. The two members are assigned after this handler is set,
    // which works because Occupee turns it away until the creation ends.
    rb->OnClick = [this](QWidget*) {
      if (Occupee) return;
      ProtegerGestionnaire([this] {
        (void)Modele->ChoisirMode(RBToutMoment->Checked()  ? TPageSites::ATourMoment
                                  : RBSurPauses->Checked() ? TPageSites::SurPauses
                                                           : TPageSites::SansGestion);
        Montrer();
      });
    };
    (mode == TPageSites::ATourMoment ? RBToutMoment : RBSurPauses) = rb;
  }
  for (std::size_t p = 0; p < TPageSites::NombrePauses; ++p) {
    auto* panneau = new TZoKPanel(PanelOptionsGen);
    panneau->setObjectName(QString("PanelPause%1").arg(p + 1));
    panneau->Caption = fpsTexte(p == 0 ? "FicEtatPause1" : p == 1 ? "FicEtatPause2" : "FicEtatPause3");
    panneau->SetAlignment(taLeftJustify);
    // The first break gets no click handler, so its panel cannot be switched by a click; the
    // second and third can.
    if (p != 0)
      panneau->OnClick = [this, p] {
        if (Occupee) return;
        ProtegerGestionnaire([&] {
          (void)Modele->BasculerPause(p);
          Montrer();
        });
      };
    // A child of the break's panel: it is placed in the panel's coordinates and Qt disables it
    // along with the panel.
    auto* c = new TBVbsSkinComboBox(panneau);
    c->setObjectName(QString("ComboBoxPause%1").arg(p + 1));
    QObject::connect(c, qOverload<int>(&QComboBox::activated), this, [this, p](int i) {
      if (Occupee || i < 0) return;
      ProtegerGestionnaire([&] {
        (void)Modele->ChoisirPause(p, i);
        Montrer();
      });
    });
    PanelPause[p] = panneau;
    ComboBoxPause[p] = c;
  }

  PanelTexteCreation = new TBVLabel(this);
  PanelTexteCreation->setObjectName("PanelTexteCreation");
  PanelTexteCreation->SetCaption(fpsTexte("FicEtatCreerSitePourActiverGestion"));
  PanelTrajet = new TBVSkinPuceTitre(this);
  PanelTrajet->setObjectName("PanelTrajet");
  PanelTrajet->SetCaption(fpsTexte("FicParametreEtablissementSitesDureeTrajet"));

  // Loaded once here, because PeindreTrajet dereferences both pictures without a test.
  ImageAutorise = std::make_unique<QImage>(ChargerImageRessource(TClasseGraphique::Png, "SiteSensAutorise"));
  ImageInterdit = std::make_unique<QImage>(ChargerImageRessource(TClasseGraphique::Png, "SiteSensInterdit"));

  ListeTrajetSite = new TBVSkinListe(this);
  ListeTrajetSite->setObjectName("ListeTrajetSite");
  ListeTrajetSite->SetScrollBars(ssVertical);
  ListeTrajetSite->SetFixedCols(0);
  ListeTrajetSite->ListeInterne()->SetDefaultRowHeight(TFicheSaisieParametresEnListe::HauteurLigne);
  ListeTrajetSite->ListeInterne()->SetColor(0xFFFFFF);
  ListeTrajetSite->SetZoKOptions(TZoKOptions{0});
  // The null entry is the direction picture's column, which has no title. The positions match
  // LargeursTrajets.
  static constexpr const char* titres[] = {"FicEtatTitre1ListeTrajet", nullptr, "FicEtatTitre3ListeTrajet",
                                           "FicEtatTitre4ListeTrajet"};
  // Each closure captures its own column number, so the painters work from c and not from the
  // column the list passes.
  for (std::size_t c = 0; c < 4; ++c)
    ListeTrajetSite->AjouterColonne(
        std::to_string(c + 1), LargeursTrajets[c], titres[c] != nullptr ? TraduireOuCle(titres[c]) : std::string{}, {},
        [this, c](TZoKCustomList*, int, int rangee, TListZoKDrawState etat, TRect& r) {
          PeindreTrajet(c, rangee, (etat & gdSelected) != 0, r);
        },
        {}, [this, c](TZoKCustomList*, int, int, TListZoKDrawState, TRect& r) { PeindreTitreTrajet(c, r); });
  ListeTrajetSite->OnMouseUp = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    if (b == Qt::LeftButton) ProtegerGestionnaire([&] { ClicTrajets(x, y); });
  };

  // The sites list: its rows and editing are the parameter list frame's.
  ListeSites = CreerFicheParametresEnListe(this, contexte, parametres, TypeListeParametres::Sites);
  ListeSites->setObjectName("ListeSites");
  // The editor can be absent; the page then gets no notice of sites made or deleted.
  if (TEditeurListeParametres* e = ListeSites->Editeur())
    e->SurNombreSites = [this](std::uint32_t) {
      // A site made or deleted: the travels and the state again.
      Modele->Actualiser();
      // Has to come before Montrer, which sizes the grid from the number of travel rows.
      Modele->ReconstruireTrajets();
      Montrer();
    };

  // Gives the model its starting state, which the first Montrer below puts on screen.
  Modele->Creation();
  // Of these five controls, ActiveSite alone keeps the state set here: Montrer sets the radio
  // buttons and the two maxima again from OptionsActives().
  const bool actif = !Modele->Consultation;
  for (QWidget* w :
       std::initializer_list<QWidget*>{ActiveSite, RBToutMoment, RBSurPauses, ComboMaxProfs, ComboMaxEleves})
    w->setEnabled(actif);
  Montrer();
  Occupee = false;
  Disposer();
}

void TFicheParametreEtablissementSites::Montrer() {
  const TPageSites& m = *Modele;
  // The earlier value is put back at the end rather than false, so the call made during the
  // creation leaves the page busy.
  const bool ancien = Occupee;
  Occupee = true;
  ActiveSite->SetCoche(m.GestionActivee());
  PanelGestionSite->SetCaption(fpsTexte(m.CleEtatGestion()));
  RBToutMoment->SetCoche(m.Mode == TPageSites::ATourMoment);
  RBSurPauses->SetCoche(m.Mode == TPageSites::SurPauses);
  // The choices follow OptionsActives(), while the labels beside them follow GestionActivee(), so
  // the two can differ.
  const bool options = m.OptionsActives();
  for (QWidget* w : std::initializer_list<QWidget*>{LabelNombre, LabelProfesseur, LabelClasse, PanelTitreOptions,
                                                    LabelPermettreOptions})
    w->setEnabled(m.GestionActivee());
  // The lists are emptied and filled before the selection is set, since an index means nothing
  // until its items are there.
  for (TBVbsSkinComboBox* c : {ComboMaxProfs, ComboMaxEleves}) {
    c->clear();
    for (const std::string& t : m.Maxima) c->addItem(fpsQ(t));
    c->setEnabled(options);
  }
  ComboMaxProfs->setCurrentIndex(m.MaxProfesseurs);
  ComboMaxEleves->setCurrentIndex(m.MaxClasses);
  RBToutMoment->setEnabled(options);
  RBSurPauses->setEnabled(options);
  // ListeVisible drives the list, the bevel and the colour together. The panel's enabling is
  // separate, so a lowered panel with a hidden list can still take the click that switches its
  // break.
  for (std::size_t p = 0; p < TPageSites::NombrePauses; ++p) {
    const TPageSites::TPause& b = m.Pauses[p];
    TBVbsSkinComboBox* c = ComboBoxPause[p];
    c->clear();
    for (const std::string& t : b.Liste) c->addItem(fpsQ(t));
    c->setCurrentIndex(b.Selection);
    c->setVisible(b.ListeVisible);
    c->setEnabled(b.PanneauActif && !m.Consultation);
    PanelPause[p]->setEnabled(b.PanneauActif && !m.Consultation);
    PanelPause[p]->SetBevelOuter(b.ListeVisible ? bvRaised : bvLowered);
    PanelPause[p]->SetColor(b.ListeVisible ? CouleurPauseVisible : CouleurPauseMasquee);
  }
  RemplirTrajets();
  Occupee = ancien;
}

void TFicheParametreEtablissementSites::RemplirTrajets() {
  // One title row plus the travels, and never fewer than two rows, so a row remains under the
  // fixed one. Five travels give 6 rows; none gives 2, and PeindreTrajet leaves the spare row
  // blank.
  ListeTrajetSite->SetRowCount(std::max(2, static_cast<int>(Modele->Trajets.size()) + 1));
  ListeTrajetSite->SetFixedRows(1);
  ListeTrajetSite->InitialiserLignes(static_cast<int>(Modele->Trajets.size()), 0, ListeTrajetSite->GetLigneHaut());
  ListeTrajetSite->Invalidate();
}

void TFicheParametreEtablissementSites::PeindreTitreTrajet(std::size_t colonne, TRect& rect) {
  QPainter* p = ListeTrajetSite->Canevas();
  if (p == nullptr) return;
  static constexpr const char* titres[] = {"FicEtatTitre1ListeTrajet", nullptr, "FicEtatTitre3ListeTrajet",
                                           "FicEtatTitre4ListeTrajet"};
  if (titres[colonne] == nullptr) return;
  // The painter is shared with the other cells, so the bold font and black pen are undone by the
  // restore. The early returns come before the save, which keeps the pair balanced.
  p->save();
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  p->setPen(Qt::black);
  DessinerTexteCelluleSansFond(*p, rect, fpsMargeCellule, 0, fpsTexte(titres[colonne]), fpsFormat | DT_CENTER);
  p->restore();
}

void TFicheParametreEtablissementSites::PeindreTrajet(std::size_t colonne, int rangee, bool choisie, TRect& rect) {
  QPainter* p = ListeTrajetSite->Canevas();
  // The inverse of RangeeTrajet: grid row 1 is travel 0. With no travels, grid row 1 gives n = 0,
  // which is not below the size 0, so nothing is drawn.
  const int n = rangee - 1;
  if (p == nullptr || n < 0 || n >= static_cast<int>(Modele->Trajets.size())) return;
  const TLigneTrajet& l = Modele->Trajets[static_cast<std::size_t>(n)];
  // Every other row on the list's alternate background, outside consultation.
  if (!choisie && !Modele->Consultation && n % 2 == 1)
    p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondLigneSkin(ListeTrajetSite->ListeInterne(), 1, 2)));
  // Set for each cell before drawing and not restored afterwards, so no cell may count on the pen
  // left by another.
  p->setPen(VersQColor(choisie ? clHighlightText : clWindowText));
  switch (colonne) {
    case 0:
      DessinerTexteCelluleSansFond(*p, rect, fpsMargeCellule, 0, fpsQ(l.NomDepart), fpsFormat);
      break;
    case 1: {
      // The picture shows whether the travel exists and is centred in the cell: a 16-pixel picture
      // in a 24-pixel cell starts (24 - 16) / 2 = 4 pixels in.
      const QImage& image = l.Existe ? *ImageAutorise : *ImageInterdit;
      p->drawImage(
          QPoint(rect.Left + (rect.Largeur() - image.width()) / 2, rect.Top + (rect.Hauteur() - image.height()) / 2),
          image);
      break;
    }
    case 2:
      DessinerTexteCelluleSansFond(*p, rect, fpsMargeCellule, 0, fpsQ(l.NomArrivee), fpsFormat);
      break;
    default:
      // A travel that does not exist keeps its row and its names but shows no duration.
      if (l.Existe)
        DessinerTexteCelluleSansFond(*p, rect, fpsMargeCellule, 0, fpsQ(l.TexteDuree), fpsFormat | DT_CENTER);
      break;
  }
}

// Finds the cell by testing the rectangles of columns 1 (direction) and 3 (duration) in each
// travel row; the name columns do not react. Right and bottom edges are excluded, so a point on a
// shared border belongs to one cell. It returns right after the action, because that action can
// change the rows being walked.
void TFicheParametreEtablissementSites::ClicTrajets(int x, int y) {
  for (std::size_t ligne = 0; ligne < Modele->Trajets.size(); ++ligne)
    for (int c : {1, 3}) {
      const TRect r = ListeTrajetSite->RectangleDeCellule(c, RangeeTrajet(ligne));
      if (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom) continue;
      if (c == 1)
        CliquerSens(ligne);
      else
        SaisirDuree(ligne);
      return;
    }
}

void TFicheParametreEtablissementSites::CliquerSens(std::size_t ligne) {
  // The grid stays enabled in consultation, so the refusal has to be made here.
  if (Modele->Consultation) return;
  (void)Modele->BasculerTrajet(ligne);
  Montrer();
}

// Edits the duration of one travel, then carries on to the row the model names. The first row must
// be a valid index into Trajets, as it is not checked. Starting at row 2, an answer of 4 opens row
// 4 next; if the model then answers 4 again, the entry ends. A negative answer ends it too.
void TFicheParametreEtablissementSites::SaisirDuree(std::size_t ligne) {
  TNetBase* base = Contexte.BaseCourante();
  if (Modele->Consultation || base == nullptr) return;
  for (auto l = static_cast<std::int32_t>(ligne); l >= 0;) {
    // A copy, so the values given to the entry do not depend on the vector that
    // ReconstruireTrajets rebuilds.
    const TLigneTrajet t = Modele->Trajets[static_cast<std::size_t>(l)];
    if (!t.Existe) return;
    // Screen coordinates of the duration cell, worked out again on each pass because the entry
    // moves to another row.
    const TRect r =
        ListeTrajetSite->ListeInterne()->RectangleCelluleEcran(3, RangeeTrajet(static_cast<std::size_t>(l)));
    const int resultat = SaisirDureeTrajet(base, t.Trajet, t.Duree, r);
    // Rebuilt before the next row is asked for, so the model chooses from the rows as they stand
    // after this entry.
    Modele->ReconstruireTrajets();
    RemplirTrajets();
    // The editing goes on down the list onto a travel not timed yet.
    const std::int32_t suivante = Modele->LigneDureeSuivante(static_cast<std::size_t>(l), resultat);
    if (suivante == l) return;
    l = suivante;
  }
}

void TFicheParametreEtablissementSites::CliquerGestion() {
  const bool coche = ActiveSite->Checked();
  // Handed to the model, which decides whether a site has to be created; the page does not call it
  // itself.
  const auto creerSite = [this] {
    // The text of an active management while the creation runs, then the creation row's own
    // entry, started as a press in its middle starts it.
    PanelGestionSite->SetCaption(fpsTexte("FicEtatGestionSiteActivee"));
    TBVSkinListe* l = ListeSites != nullptr ? ListeSites->ListePreferences : nullptr;
    // The creation row is the last fixed row, so at least two are needed: with two, row 0 holds
    // the titles and row 1 the creation.
    if (l == nullptr || l->FixedRows() < 2) return;
    const int rangee = l->FixedRows() - 1;
    const TRect premiere = l->RectangleDeCellule(0, rangee);
    // The middle between the first cell's left edge and the list's right edge: from 0 to a width
    // of 200 it is 100, and the column whose range holds 100 is edited. Column 0 serves when no
    // column reaches that point.
    const int milieu = (premiere.Left + l->ListeInterne()->width()) / 2;
    int colonne = 0;
    for (int c = 0; c < l->ColCount(); ++c) {
      const TRect r = l->RectangleDeCellule(c, rangee);
      if (milieu >= r.Left && milieu < r.Right) colonne = c;
    }
    l->ListeInterne()->EditionCreation({colonne, rangee});
  };
  (void)Modele->CocherGestion(coche, creerSite);
  // Sets the box and the state text from what the model decided, replacing the temporary text if
  // management did not become active.
  Montrer();
}

void TFicheParametreEtablissementSites::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFicheParametreEtablissementSites::Disposer() {
  // Nothing is placed until FormCreate has made the travels list.
  if (ListeTrajetSite == nullptr) return;
  const int w = width();
  LabelTitreSite->setGeometry(0, 0, w, fpsTitre);
  // The box right after the title's text.
  const int finTitre = 30 + LabelTitreSite->fontMetrics().horizontalAdvance(LabelTitreSite->Caption());
  ActiveSite->setGeometry(finTitre, 2, ActiveSite->fontMetrics().horizontalAdvance(ActiveSite->Caption()) + 24, 18);
  // The title panel spans the whole width, so the box is kept above it.
  ActiveSite->raise();
  int y = fpsTitre + 6;
  PanelGestionSite->setGeometry(fpsMarge, y, w - 2 * fpsMarge, 18);
  y += 22;

  // The options: the maxima, then the modes and the breaks.
  const int largeurOptions = std::max(320, w - 2 * fpsMarge);
  // Counts inside PanelOptionsGen, from its own top, while y counts down the page. The steps add
  // up to 20 + 2 * 24 + 24 + 20 + 24 + 3 * 26 = 214, which becomes the panel's height.
  int yo = 0;
  LabelNombre->setGeometry(0, yo, largeurOptions, 16);
  yo += 20;
  for (auto [libelle, combo] : {std::pair{LabelProfesseur, ComboMaxProfs}, std::pair{LabelClasse, ComboMaxEleves}}) {
    libelle->setGeometry(20, yo + 2, 180, 16);
    combo->setGeometry(210, yo, fpsCombo, 20);
    yo += fpsLigne;
  }
  PanelTitreOptions->setGeometry(0, yo + 2, largeurOptions, 18);
  yo += 24;
  LabelPermettreOptions->setGeometry(20, yo + 2, 150, 16);
  RBToutMoment->setGeometry(180, yo, 200, 18);
  yo += 20;
  RBSurPauses->setGeometry(180, yo, 240, 18);
  yo += 24;
  for (std::size_t p = 0; p < TPageSites::NombrePauses; ++p) {
    PanelPause[p]->setGeometry(40, yo, 200, 24);
    ComboBoxPause[p]->setGeometry(110, 2, 84, 20);
    yo += 26;
  }
  PanelOptionsGen->setGeometry(fpsMarge, y, largeurOptions, yo);
  y += yo + 6;

  // The sites list and the travels side by side, as high as each other.
  PanelTexteCreation->setGeometry(GaucheListeSites, y, 220, 16);
  // The sites list takes the width it needs, at least 120, or 200 when the frame has no list
  // panel.
  const int largeurSites = ListeSites->PanelListePreferences != nullptr
                               ? std::max(120, ListeSites->ListePreferences->LargeurNecessaire() + 2)
                               : 200;
  int largeurTrajets = ListeTrajetSite->LargeurNecessaire();
  // With no usable width from the list, the column widths serve: 69 + 24 + 69 + 54 + 20 = 236.
  if (largeurTrajets <= 0)
    largeurTrajets = LargeursTrajets[0] + LargeursTrajets[1] + LargeursTrajets[2] + LargeursTrajets[3] + 20;
  const int xTrajets = GaucheListeSites + largeurSites + 20;
  PanelTrajet->setGeometry(xTrajets, y, std::max(largeurTrajets, 220), 18);
  y += 20;
  // The frame's own list panel right under the text, as high as the travels.
  const int haut = ListeSites->PanelListePreferences != nullptr ? ListeSites->PanelListePreferences->y() : 0;
  // The list panel sits haut pixels down inside its frame, so the frame starts that much higher
  // and is that much taller. With y = 290 and haut = 30 it starts at 260 and is 190 high, which
  // puts the list at 290 with a height of 160, level with the travels. The frame then overlaps the
  // creation text, which is why that text is raised next.
  ListeSites->setGeometry(GaucheListeSites, y - haut, largeurSites, HauteurListes + haut);
  PanelTexteCreation->raise();
  ListeTrajetSite->setGeometry(xTrajets, y, largeurTrajets, HauteurListes);
}

}  // namespace brevanor
