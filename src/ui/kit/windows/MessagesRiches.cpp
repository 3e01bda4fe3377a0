/*
 * Shows, edits and loads rich text messages, held as HTML in a QTextEdit whose native scroll bars
 * are replaced by skinned ones. A content frame owns the editor and converts its page size between
 * twips and pixels. The translatable message wraps that frame, bare or inside a dialog chosen by
 * type, and rebuilds it whenever the type changes, carrying header, text and title across. Loading
 * parses a resource into properties and applies them one by one through the ordinary setters, with
 * a flag that postpones the check of permitted types to the end. Flags such as Pret, Relecture and
 * Chargement decide which calls take effect, so the order of steps matters.
 */
#include "ui/kit/windows/MessagesRiches.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "platform/FichiersPartages.h"
#include "platform/Reglages.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/TexteFiche.h"

namespace brevanor {

// The services belong to the current kit context and are created on first use, so callers can read
// their hooks without testing for null. With no context there is nowhere to keep them, hence the
// exception.
TServicesMessagesRiches& ServicesMessagesRiches() {
  TContexteKit* contexte = ContexteKit();
  if (contexte == nullptr) throw std::logic_error("ServicesMessagesRiches: no kit context");
  if (!contexte->ServicesMessagesRiches) contexte->ServicesMessagesRiches = std::make_shared<TServicesMessagesRiches>();
  return *contexte->ServicesMessagesRiches;
}

namespace {

constexpr TChaineDeRessource RS_MessageRicheNonTrouve{"MessagesRiches_RS_RessourceNonTrouvee", "Ressource %s non trouvée"};
constexpr int richesBarre = 18;             // the bars' thickness and the editor's loss beside them
constexpr int richesPixelsParPouce = 96;    // the kit lays out at 96 DPI
// 4 << 20 is 4,194,304 bytes; a document of exactly that size is still accepted.
constexpr qint64 richesTailleMaxDocument = 4 << 20;
constexpr int richesDimensionMax = 16384;   // pixels of a message's size read from its text

}  // namespace

// A missing setting gives an empty string, which both loading and saving treat as having no folder
// and refuse.
std::string DossierDocumentsRiches() {
  return platform::TReglages::Lire(platform::TRuche::Utilisateur, CleReglagesMessagesRiches, NomReglageDossierDocuments)
      .value_or(std::string());
}

// The name is pasted between the folder and ".html", so it must stay a direct entry of that
// folder. Any ".." is refused wherever it stands: "notes..v2" fails as well as "../notes".
bool NomDocumentRicheValide(const std::string& nom) {
  return !nom.empty() && nom.find('/') == std::string::npos && nom.find('\\') == std::string::npos &&
         nom.find("..") == std::string::npos && nom.find('\0') == std::string::npos;
}

// Returns an empty QUrl for everything refused, which SuivreLien takes as nothing to open. A host
// is required, so a relative link or a bare "#ancre" is dropped, and so are schemes other than
// http and https.
QUrl AdresseLienRiche(const QString& cible) {
  const QUrl u(cible.trimmed(), QUrl::StrictMode);
  if (!u.isValid() || u.host().isEmpty()) return {};
  const QString schema = u.scheme().toLower();
  if (schema != QLatin1String("http") && schema != QLatin1String("https")) return {};
  return u;
}

// At 96 DPI a pixel is 15 twips: 422 pixels give 6330 twips. The way back truncates, so 6335 twips
// also give 422 pixels.
int PixelsEnTwips(int pixels) { return pixels * 1440 / richesPixelsParPouce; }
int TwipsEnPixels(int twips) { return twips * richesPixelsParPouce / 1440; }

// --- The editor --------------------------------------------------------------------------------

TEditeurRiche::TEditeurRiche(QWidget* parent) : QTextEdit(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
}

// The base class handles the release first, then the anchor under the pointer is looked up.
// Nothing is reported for other buttons, outside a link, or while no handler is set.
void TEditeurRiche::mouseReleaseEvent(QMouseEvent* e) {
  QTextEdit::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton || !OnLien) return;
  const QString cible = anchorAt(e->position().toPoint());
  if (!cible.isEmpty()) ProtegerGestionnaire([&] { OnLien(cible); });
}

// Qt calls this whenever the view scrolls, whatever caused it, which lets the skinned bars follow
// the wheel and the caret. The handler is tested because it is attached only in
// InitialiserEditeur.
void TEditeurRiche::scrollContentsBy(int dx, int dy) {
  QTextEdit::scrollContentsBy(dx, dy);
  if (OnDefilement) OnDefilement();
}

// --- The content frame -------------------------------------------------------------------------

TBVSkinCadreEditeur::TBVSkinCadreEditeur(QWidget* parent) : TBVFrame(parent) {}
// The layout and scrolling methods test Pret first, so those called from this point on return
// without touching the editor or the bars.
TBVSkinCadreEditeur::~TBVSkinCadreEditeur() { Pret = false; }

// Creates the editor and the bars, so it must run before Contenu or SetContenu, which use Editeur
// without testing it.
bool TBVSkinCadreEditeur::ChargerRessource() {
  resize(422, 288);
  Editeur = new TEditeurRiche(this);
  FScrollBarHor = new TBVbsSkinScrollBar(this, Qt::Horizontal);
  FScrollBarHor->hide();
  // The guard is up while the frame itself moves the bar. Without it, a change coming from the
  // editor could be written straight back to the editor.
  FScrollBarHor->OnChange = [this](QWidget*) {
    if (!GardeHor) Editeur->horizontalScrollBar()->setValue(FScrollBarHor->Position());
  };
  FScrollBarVert = new TBVbsSkinScrollBar(this, Qt::Vertical);
  FScrollBarVert->resize(19, FScrollBarVert->height());
  FScrollBarVert->hide();
  FScrollBarVert->OnChange = [this](QWidget*) {
    if (!GardeVert) Editeur->verticalScrollBar()->setValue(FScrollBarVert->Position());
  };
  InitialiserEditeur();
  return true;
}

// Puts the frame in its starting state: viewing mode, no type, no file. Values set earlier are
// overwritten, so mode, type and file have to be given after this has run.
void TBVSkinCadreEditeur::InitialiserEditeur() {
  DerniereHauteur = 1;
  FScrollBarHor->hide();
  FScrollBarVert->hide();
  Editeur->move(0, 0);
  Editeur->horizontalScrollBar()->setValue(0);
  Editeur->verticalScrollBar()->setValue(0);
  EnTete = TEnTetePage{PixelsEnTwips(width()), PixelsEnTwips(height()), 0, 0, 0, 0};
  Editeur->viewport()->setAutoFillBackground(false);
  Editeur->setAutoFillBackground(false);
  Editeur->OnLien = [this](const QString& cible) { SuivreLien(cible); };
  Editeur->OnDefilement = [this] { SuivreDefilement(); };
  // A change of the document's height updates the bars; a caret move only follows the scrolling.
  QObject::connect(Editeur->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                   [this] {
                     if (HauteurDocument() != DerniereHauteur) MettreAJourAscenseurs();
                   });
  QObject::connect(Editeur, &QTextEdit::cursorPositionChanged, this, [this] { SuivreDefilement(); });
  // Must be raised before the final Disposer, which returns at once without it; the editor and
  // both bars exist by now.
  Pret = true;
  SetMode(BVMVisualisation);
  Type = BVAucun;
  Fichier.clear();
  Disposer();
}

// The mode is remembered even without an editor. Changing it does not load the file: SetFichierRTF
// reads one only if design mode is already set when it is called.
void TBVSkinCadreEditeur::SetMode(TBVModeEditeur mode) {
  ModeCourant = mode;
  if (!Editeur) return;
  if (mode == BVMConception) {
    Editeur->setReadOnly(false);
    // setReadOnly installs interaction flags of its own, so the wanted ones are set after it, here
    // and in the viewing branch.
    Editeur->setTextInteractionFlags(Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
    Editeur->setFocusPolicy(Qt::StrongFocus);
    Editeur->viewport()->setCursor(Qt::IBeamCursor);
  } else {
    // Viewing: no selection, no caret, no focus; links stay reachable.
    Editeur->setReadOnly(true);
    Editeur->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    Editeur->setFocusPolicy(Qt::NoFocus);
    Editeur->viewport()->setCursor(Qt::ArrowCursor);
  }
}

// Fichier ends up empty when the name is invalid or the file cannot be used, and the text already
// shown is left in place. In viewing mode a valid name is kept without reading anything. In design
// mode, "accueil" is read from "accueil.html" in the documents folder.
void TBVSkinCadreEditeur::SetFichierRTF(const std::string& nom) {
  Fichier = nom;
  if (!Editeur || nom.empty()) return;
  if (!NomDocumentRicheValide(nom)) {
    Fichier.clear();
    return;
  }
  // Documents are files of the design folder, read in design mode only.
  if (ModeCourant != BVMConception) return;
  const std::string dossier = DossierDocumentsRiches();
  QFile f(QString::fromStdString(dossier + "/" + nom + ".html"));
  if (dossier.empty() || !f.open(QIODevice::ReadOnly) || f.size() > richesTailleMaxDocument) {
    Fichier.clear();
    return;
  }
  Editeur->setHtml(QString::fromUtf8(f.read(richesTailleMaxDocument)));
  AjusterALaPage();
  update();
}

// Returns false without writing outside design mode, without a folder, or when Fichier is empty,
// as it is after a failed load. The result otherwise tells whether the replacement succeeded; the
// ".bak" path beside the document is passed for the backup.
bool TBVSkinCadreEditeur::EnregistrerFichierRTF() {
  const std::string dossier = DossierDocumentsRiches();
  if (ModeCourant != BVMConception || !NomDocumentRicheValide(Fichier) || dossier.empty()) return false;
  const std::string chemin = dossier + "/" + Fichier + ".html";
  return platform::RemplacerFichierSur(chemin, Editeur->toHtml().toStdString(), chemin + ".bak").Reussi();
}

void TBVSkinCadreEditeur::SetHeader(const TEnTetePage& h) {
  EnTete = h;
  AjusterALaPage();
}

QString TBVSkinCadreEditeur::Contenu() const { return Editeur->toHtml(); }

// The bars are recomputed explicitly because the size signal is ignored when the new text has the
// same height as the old one.
void TBVSkinCadreEditeur::SetContenu(const QString& html) {
  Editeur->setHtml(html);
  MettreAJourAscenseurs();
}

void TBVSkinCadreEditeur::SuivreLien(const QString& cible) {
  const QUrl adresse = AdresseLienRiche(cible);
  if (!adresse.isEmpty()) OuvrirAdresseRiche(adresse);
}

// A handler set in the services replaces the desktop call entirely. The address is not checked
// here; SuivreLien does that through AdresseLienRiche beforehand.
void OuvrirAdresseRiche(const QUrl& adresse) {
  if (ServicesMessagesRiches().OuvrirAdresse) ServicesMessagesRiches().OuvrirAdresse(adresse);
  else QDesktopServices::openUrl(adresse);
}

// The floor of 1 matters because MettreAJourAscenseurs divides by this height.
int TBVSkinCadreEditeur::HauteurDocument() const {
  return std::max(1, qRound(Editeur->document()->size().height()));
}

// Lays the frame out from its current size. The bars are hidden first so that
// MettreAJourAscenseurs starts from a full-size editor and decides afresh whether they are needed.
void TBVSkinCadreEditeur::Disposer() {
  if (!Pret) return;
  const int w = width(), h = height();
  FScrollBarHor->hide();
  FScrollBarVert->hide();
  FScrollBarVert->setGeometry(w - richesBarre, 0, richesBarre, h);
  FScrollBarHor->setGeometry(0, h - richesBarre, w, richesBarre);
  // The page follows the real size, so a header is rounded to whole pixels: a width of 6335 twips
  // becomes 422 pixels and is stored back as 6330.
  EnTete.HauteurPage = PixelsEnTwips(h);
  EnTete.LargeurPage = PixelsEnTwips(w);
  Editeur->setGeometry(0, 0, w, h);
  MettreAJourAscenseurs();
}

void TBVSkinCadreEditeur::AjusterALaPage() {
  if (!Pret) return;
  // Both sizes are read before anything is resized, because a resize of the frame reaches
  // Disposer, which rewrites EnTete.
  const int w = TwipsEnPixels(EnTete.LargeurPage), h = TwipsEnPixels(EnTete.HauteurPage);
  Editeur->resize(w, h);
  if (Type != BVAucun) {
    if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) {
      d->SetClientHeight(h);
      d->SetClientWidth(w);
    }
  }
  // The frame takes the page at once, whether or not its dialog has laid it out yet.
  resize(w, h);
  Disposer();
}

// Decides whether the document overflows, shows or hides both bars together, then sets their
// ranges. The vertical overflow alone decides for the two bars.
void TBVSkinCadreEditeur::MettreAJourAscenseurs() {
  if (!Pret) return;
  const int w = width(), h = height();
  // isHidden reports the bar's own state even while the frame is not on screen yet; isVisible
  // would be false until the parents are shown.
  const bool avant = !FScrollBarVert->isHidden();
  // Text height depends on the wrapping width, so the width is fixed before measuring.
  Editeur->document()->setTextWidth(Editeur->width());
  int d = HauteurDocument();
  const bool visible = d > h;
  if (visible != avant) {
    FScrollBarVert->setVisible(visible);
    FScrollBarHor->setVisible(visible);
    // Showing the bars takes 18 pixels from each side: a 422 by 288 frame leaves a 404 by 270
    // editor. The narrower text may wrap onto more lines, hence the second measure.
    Editeur->resize(visible ? w - richesBarre : w, visible ? h - richesBarre : h);
    Editeur->document()->setTextWidth(Editeur->width());
    d = HauteurDocument();
  }
  DerniereHauteur = d;
  if (!visible) return;
  // Geometry is set only when the bars appear, since Disposer hides them at each resize. Each
  // stops 18 pixels short, leaving the corner free.
  if (!avant) {
    FScrollBarVert->setGeometry(w - richesBarre, 0, richesBarre, h - richesBarre);
    FScrollBarHor->setGeometry(0, h - richesBarre, w - richesBarre, richesBarre);
  }
  GardeVert = true;
  // With a 270-pixel bar, a 288-pixel frame and a document of 620, p is 270 * 288 / 620 = 125. The
  // maximum is 620 - 270 + 125 = 475, and 475 less the page of 125 gives 350, the height that lies
  // outside the editor.
  const int p = std::max(1, FScrollBarVert->height() * h / d);
  FScrollBarVert->SetRange(0, d - Editeur->height() + p, p);
  FScrollBarVert->SmallChange = p;
  FScrollBarVert->LargeChange = EnTete.HauteurPage;
  FScrollBarVert->SetPosition(Editeur->verticalScrollBar()->value());
  GardeVert = false;
  GardeHor = true;
  // With a bar and an editor both 404 wide in a 422-pixel frame, the page is 404 * 422 / 404 =
  // 422, the whole range.
  FScrollBarHor->SetRange(0, w, std::max(1, FScrollBarHor->width() * w / std::max(1, Editeur->width())));
  FScrollBarHor->SetPosition(Editeur->horizontalScrollBar()->value());
  GardeHor = false;
}

// Copies the editor's scroll offsets to the bars, under the guards that keep OnChange from
// answering. Hidden bars are skipped; they receive their position when they are shown.
void TBVSkinCadreEditeur::SuivreDefilement() {
  if (!Pret) return;
  if (!FScrollBarVert->isHidden()) {
    GardeVert = true;
    FScrollBarVert->SetPosition(Editeur->verticalScrollBar()->value());
    GardeVert = false;
  }
  if (!FScrollBarHor->isHidden()) {
    GardeHor = true;
    FScrollBarHor->SetPosition(Editeur->horizontalScrollBar()->value());
    GardeHor = false;
  }
}

void TBVSkinCadreEditeur::resizeEvent(QResizeEvent* e) {
  TBVFrame::resizeEvent(e);
  Disposer();
}

// --- The record card editor --------------------------------------------------------------------

TBVMrFicheEditeur* TBVMrFicheEditeur::Creer(QWidget* owner, TBVModeEditeur mode, TBVbsSkinData* skin,
                                            const std::string& fichier) {
  // The unique_ptr destroys the card if a later step throws; release then hands it to the caller.
  auto b = std::make_unique<TBVMrFicheEditeur>(owner);
  b->CreerMessage(BoutonBD(BVBFermer), QString(), &ClasseCadre<TBVSkinCadreEditeur>, skin);
  b->CadreEditeur()->SetTypeEditeur(BVAide);
  // The mode goes before the file, because the frame reads a document only in design mode.
  b->SetMode(mode);
  if (!fichier.empty()) b->SetFichierRTF(fichier);
  return b.release();
}

// Gives null when the card has no content frame or one of another class, which SetMode and
// SetFichierRTF test for.
TBVSkinCadreEditeur* TBVMrFicheEditeur::CadreEditeur() const { return dynamic_cast<TBVSkinCadreEditeur*>(Cadre()); }

// In design mode a line edit is laid over the title; leaving that mode turns the typed text into
// the caption. Asking for design mode twice keeps the existing field and what was typed in it.
void TBVMrFicheEditeur::SetMode(TBVModeEditeur mode) {
  if (TBVSkinCadreEditeur* c = CadreEditeur()) c->SetMode(mode);
  TBVCustomPanelTitre* t = PanneauTitre();
  if (mode == BVMConception) {
    if (!Edition) {
      Edition = new QLineEdit(this);
      Edition->setFont(t->Libelle()->font());
      Edition->setText(t->Caption());
      Edition->setFrame(false);
      QPalette pal = Edition->palette();
      pal.setColor(QPalette::Base, Qt::transparent);
      Edition->setPalette(pal);
    }
    PlacerEdition();
    Edition->show();
    Edition->raise();
  } else if (Edition) {
    // The text is read before the field is deleted, and the pointer is cleared at once because
    // Caption, SetCaption and PlacerEdition use it to tell whether a title is being edited.
    const QString texte = Edition->text();
    delete Edition;
    Edition = nullptr;
    TBVCustomBoiteDeDialogue::SetCaption(texte);
    t->show();
  }
  update();
}

void TBVMrFicheEditeur::SetFichierRTF(const std::string& nom) {
  Fichier = nom;
  if (TBVSkinCadreEditeur* c = CadreEditeur()) c->SetFichierRTF(nom);
  update();
}

// During editing the typed text is the title; the base caption may lag behind until design mode
// ends.
QString TBVMrFicheEditeur::Caption() const { return Edition ? Edition->text() : TBVCustomBoiteDeDialogue::Caption(); }

void TBVMrFicheEditeur::SetCaption(const QString& texte) {
  if (Edition) Edition->setText(texte);
  TBVCustomBoiteDeDialogue::SetCaption(texte);
  if (!EnLecture) AjusterTaille();
  PlacerEdition();
}

void TBVMrFicheEditeur::resizeEvent(QResizeEvent* e) {
  TBVCustomMrFiche::resizeEvent(e);
  PlacerEdition();
}

// The field starts 24 pixels in and is 32 narrower than the title, leaving 8 on the right: a
// 200-pixel title gives a field of 168. The floors at 0 cover a panel smaller than those margins.
void TBVMrFicheEditeur::PlacerEdition() {
  if (!Edition) return;
  const QRect r = PanneauTitre()->geometry();
  Edition->setMaximumWidth(std::max(0, r.width() - 32));
  Edition->setGeometry(r.x() + 24, r.y() + 2, std::max(0, r.width() - 32), std::max(0, r.height() - 2));
}

// --- The translatable message ------------------------------------------------------------------

namespace {

// Indexed by TBVTypeEditeur, so the rows must keep the order of its values. By default the help
// card is the one type permitted; the other rows hold buttons ready for when they are allowed.
const TEditeurPossible possiblesDefaut[NombreTypesEditeur] = {
    {false, 0},
    {false, BoutonBD(BVBFermer)},
    {false, BoutonBD(BVBFermer)},
    {false, static_cast<TBVBDBoutons>(BoutonBD(BVBCancel) | BoutonBD(BVBOK))},
    {true, BoutonBD(BVBFermer)},
};
// These are the prefixes of property names such as "Boite.Possible". A name's position is
// converted directly to a type, so the order is significant.
const char* const nomsTypesEditeur[NombreTypesEditeur] = {"Aucun", "Boite", "Information", "Confirmation", "Aide"};
// A position here is cast to TBVBDBouton, so inserting or moving a name changes the buttons that
// loaded messages receive.
const char* const nomsBoutonsBD[NombreBoutonsBD] = {"BVBAucun", "BVBYes",    "BVBYesToAll", "BVBNo",
                                                     "BVBNoToAll", "BVBCancel", "BVBOK",     "BVBRetry",
                                                     "BVBFermer", "BVBCreer",  "BVBInterrompre"};

// A header with either dimension at zero counts as having no page, and AppliquerHeader leaves the
// sizes alone.
bool avecPage(const TEnTetePage& h) { return h.LargeurPage > 0 && h.HauteurPage > 0; }

}  // namespace

TBVTraductionEditeur::TBVTraductionEditeur(QWidget* owner, bool separe) : TBVSkinFrame(owner), Separation(separe) {}

TBVTraductionEditeur::~TBVTraductionEditeur() {
  // The presentation goes first, while the frame is whole.
  delete Dialogue;
  Dialogue = nullptr;
  Cadre = nullptr;
}

void TBVTraductionEditeur::Initialiser(TBVbsSkinData* skin) {
  TBVSkinFrame::Initialiser(skin);
  EnTete = {};
  Document.clear();
  ModeCadre = BVMVisualisation;
  std::copy(std::begin(possiblesDefaut), std::end(possiblesDefaut), Possibles.begin());
  TitreMessage.clear();
  // Comes last because it builds the presentation from the fields set above.
  SetTypeCourant(BVAide);
}

// The constructor alone builds no presentation; Initialiser does. With a null owner the caller
// must delete the result.
TBVTraductionEditeur* CreerTraductionEditeur(QWidget* owner, bool separe, TBVbsSkinData* skin) {
  auto m = std::make_unique<TBVTraductionEditeur>(owner, separe);
  m->Initialiser(skin);
  return m.release();
}

// The widget to align and size: the dialog if there is one, otherwise the bare frame. It is null
// when neither exists, so callers test Cadre first.
QWidget* TBVTraductionEditeur::Cible() const {
  return Dialogue ? static_cast<QWidget*>(Dialogue) : static_cast<QWidget*>(Cadre);
}

void TBVTraductionEditeur::SetHeader(const TEnTetePage& h) {
  EnTete = h;
  AppliquerHeader();
}

// The header stays stored when it cannot be applied, and the next rebuild tries again.
void TBVTraductionEditeur::AppliquerHeader() {
  if (Relecture || !Cadre || !avecPage(EnTete)) return;
  QWidget* cible = Cible();
  // Alignment is lifted so that the target can take the page size. This widget then adopts that
  // size and aligns the target to fill it; still aligned, the target would be held to the old
  // size.
  if (!Separation) SetAlign(cible, alNone);
  Cadre->SetHeader(EnTete);
  if (!Separation) {
    resize(cible->width(), cible->height());
    SetAlign(cible, alClient);
  }
}

QString TBVTraductionEditeur::TexteRiche() const { return Cadre ? Cadre->Contenu() : Document; }

// Document is kept even without a frame, so the text reaches the next one built.
void TBVTraductionEditeur::SetTexteRiche(const QString& html) {
  Document = html;
  if (!Relecture && Cadre) Cadre->SetContenu(html);
}

// The title is stored for all types, though only the box and the help card display it; it
// reappears on switching to one of them.
void TBVTraductionEditeur::SetTitre(const QString& titre) {
  TitreMessage = titre;
  if (!Dialogue) return;
  if (Type == BVBoite) Dialogue->SetCaption(titre);
  else if (Type == BVAide) static_cast<TBVMrFicheEditeur*>(Dialogue)->SetCaption(titre);
}

int TBVTraductionEditeur::LargeurEditeur() const {
  if (!Cadre) return width();
  return Dialogue ? Dialogue->ClientWidth() : Cadre->width();
}

int TBVTraductionEditeur::HauteurEditeur() const {
  if (!Cadre) return height();
  return Dialogue ? Dialogue->ClientHeight() : Cadre->height();
}

// Resizes the target, then this widget to match, leaving the height alone. Without a frame the
// value is dropped.
void TBVTraductionEditeur::SetLargeurEditeur(int v) {
  if (Relecture || !Cadre) return;
  QWidget* cible = Cible();
  SetAlign(cible, alNone);
  if (Dialogue) Dialogue->SetClientWidth(v);
  else Cadre->resize(v, Cadre->height());
  resize(cible->width(), height());
  if (!Separation) SetAlign(cible, alClient);
}

void TBVTraductionEditeur::SetHauteurEditeur(int v) {
  if (Relecture || !Cadre) return;
  QWidget* cible = Cible();
  SetAlign(cible, alNone);
  if (Dialogue) Dialogue->SetClientHeight(v);
  else Cadre->resize(Cadre->width(), v);
  resize(width(), cible->height());
  if (!Separation) SetAlign(cible, alClient);
}

TEditeurPossible TBVTraductionEditeur::EditeurPossible(int type) const {
  if (type < 0 || type >= NombreTypesEditeur) return {};
  return Possibles[static_cast<std::size_t>(type)];
}

void TBVTraductionEditeur::SetEditeurPossible(int type, const TEditeurPossible& e) {
  if (type < 0 || type >= NombreTypesEditeur) return;
  TEditeurPossible& p = Possibles[static_cast<std::size_t>(type)];
  // Compared before the entry is overwritten. The type is tested after VerifierTypeCourant, which
  // may have switched to another one; the box and the confirmation are the two types built with
  // buttons from this table.
  const bool boutonsChanges = p.Boutons != e.Boutons;
  p = e;
  VerifierTypeCourant();
  if (type == Type && (Type == BVBoite || Type == BVConfirmation) && boutonsChanges && Dialogue) {
    Dialogue->SetBoutons(e.Boutons);
    Dialogue->PlacerBoutons();
  }
}

// The lowest permitted index wins: with the default table the search ends at 4, the help card. If
// nothing is permitted the result is BVAucun, which needs no permission.
TBVTypeEditeur TBVTraductionEditeur::PremierPermis() const {
  for (int t = 0; t < NombreTypesEditeur; ++t)
    if (Possibles[static_cast<std::size_t>(t)].Possible) return static_cast<TBVTypeEditeur>(t);
  return BVAucun;
}

// Silent during loading, when permissions arrive one property at a time and a passing state could
// force a wrong type.
void TBVTraductionEditeur::VerifierTypeCourant() {
  if (Chargement || Type == BVAucun || Possibles[Type].Possible) return;
  SetTypeCourant(PremierPermis());
}

// Replaces the presentation with one of the requested type. Outside loading, a type that is not
// permitted gives way to the first permitted one.
void TBVTraductionEditeur::SetTypeCourant(TBVTypeEditeur valeur) {
  if (valeur >= NombreTypesEditeur) return;
  Type = valeur;
  if (!Chargement && Type != BVAucun && !Possibles[Type].Possible) Type = PremierPermis();
  if ((Type != BVAucun && !Possibles[Type].Possible) || (Type == TypeConstruit && Cadre)) return;
  // Must precede the deletion below, since the current text, header and title live in the old
  // widgets. It is skipped during loading so that old content does not overwrite values just read.
  if (!Chargement) Recuperer();

  TBVbsSkinData* skin = GetBVSkinData();
  // The dialog owns its content frame, so deleting both would free the frame twice.
  if (Dialogue) delete Dialogue;  // its content frame with it
  else delete Cadre;
  Dialogue = nullptr;
  Cadre = nullptr;

  const TClasseCadre classe = &ClasseCadre<TBVSkinCadreEditeur>;
  switch (Type) {
    case BVAucun:
      Cadre = CreerCadre<TBVSkinCadreEditeur>(this);
      Cadre->Integre = true;
      if (Separation) {
        Cadre->hide();
      } else {
        SetAlign(Cadre, alClient);
        Cadre->show();
      }
      break;
    case BVBoite:
      Dialogue = TBVCustomSkinBoiteDeDialogue::Creer(this, skin, classe, TitreMessage, Possibles[BVBoite].Boutons);
      Dialogue->SetCaption(TitreMessage);
      break;
    case BVInformation: Dialogue = TBVInformation::Creer(this, skin, classe); break;
    case BVConfirmation: Dialogue = TBVConfirmation::Creer(this, skin, classe, Possibles[BVConfirmation].Boutons); break;
    case BVAide: {
      TBVMrFicheEditeur* fiche = TBVMrFicheEditeur::Creer(this, ModeCadre, skin);
      fiche->SetCaption(TitreMessage);
      Dialogue = fiche;
      break;
    }
  }
  if (Dialogue) {
    Dialogue->Integree = true;
    if (!Separation) {
      // setParent with Qt::Widget turns the dialog window into a child and hides it, hence the
      // show that follows. A separate message skips this and stays a window of its own.
      Dialogue->setParent(this, Qt::Widget);
      SetAlign(Dialogue, alClient);
      Dialogue->show();
    }
    Dialogue->setObjectName(QStringLiteral("BoiteDialogue"));
    Cadre = dynamic_cast<TBVSkinCadreEditeur*>(Dialogue->Cadre());
  }
  TypeConstruit = Type;
  if (!Cadre) return;
  Cadre->SetMode(ModeCadre);
  // The type comes before the header because AjusterALaPage consults it to decide whether the
  // dialog is resized too. The text comes last, to be wrapped at the final width.
  Cadre->SetTypeEditeur(Type);
  AppliquerHeader();
  Cadre->SetContenu(Document);
  if (!Separation) AlignerControles(this, DepuisQRect(rect()));
}

void TBVTraductionEditeur::Recuperer() {
  // Type already holds the new value when this is called, so TypeConstruit tells which class the
  // existing dialog has.
  const TBVTypeEditeur ancien = TypeConstruit;
  if (!Cadre) return;
  // While this is up, the setters do not push values back into the frame being read.
  Relecture = true;
  EnTete = Cadre->Header();
  Document = Cadre->Contenu();
  if (Dialogue && ancien == BVBoite) TitreMessage = Dialogue->Caption();
  else if (Dialogue && ancien == BVAide) TitreMessage = static_cast<TBVMrFicheEditeur*>(Dialogue)->Caption();
  Relecture = false;
}

void TBVTraductionEditeur::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  AlignerControles(this, DepuisQRect(rect()));
}

// Throws the same error whether no reader is installed or the reader does not find the name.
void TBVTraductionEditeur::ChargerDepuisRessource(const std::string& nom) {
  std::string texte;
  if (!ServicesMessagesRiches().LireRessource || !ServicesMessagesRiches().LireRessource(nom, texte))
    throw ERessourceNonTrouvee(Formater(TexteRessource(RS_MessageRicheNonTrouve), {nom}));
  LireTexte(texte);
}

void TBVTraductionEditeur::LireTexte(const std::string& texte) { LireProprietes(LireTexteFiche(texte)); }

// Applies properties in file order. An error throws with the property's name and line, and those
// already applied stay in effect.
void TBVTraductionEditeur::LireProprietes(const TObjetFiche& objet) {
  if (objet.Classe != NomClasse()) throw EErreurMessageRiche("Classe " + objet.Classe + " au lieu de " + NomClasse());
  // Lowers the flag when the scope ends, including through an exception; left up, it would disable
  // the permission checks for good.
  struct TGardeChargement {
    bool& Drapeau;
    explicit TGardeChargement(bool& d) : Drapeau(d) { Drapeau = true; }
    ~TGardeChargement() { Drapeau = false; }
  };
  {
    TGardeChargement garde(Chargement);
    for (const TProprieteFiche& p : objet.Proprietes) {
      const TValeurFiche& v = p.Valeur;
      const auto erreur = [&p] {
        return EErreurMessageRiche("Propriété " + p.Nom + " incorrecte, ligne " + std::to_string(p.Ligne));
      };
      // Both bounds are inclusive and are tested on the 64-bit value before it is narrowed to int:
      // a Width of 16384 passes, 16385 throws.
      const auto entier = [&](std::int64_t min, std::int64_t max) {
        if (v.Genre != TGenreValeurFiche::Entier || v.Entier < min || v.Entier > max) throw erreur();
        return static_cast<int>(v.Entier);
      };
      const auto texte = [&] {
        if (v.Genre != TGenreValeurFiche::Texte) throw erreur();
        return QString::fromStdString(v.Texte);
      };
      const std::string& nom = p.Nom;
      if (nom == "TexteRiche") {
        SetTexteRiche(texte());
      } else if (nom == "Titre") {
        SetTitre(texte());
      } else if (nom == "LargeurEditeur") {
        SetLargeurEditeur(entier(0, richesDimensionMax));
      } else if (nom == "HauteurEditeur") {
        SetHauteurEditeur(entier(0, richesDimensionMax));
      } else if (nom == "Width") {
        resize(entier(0, richesDimensionMax), height());
      } else if (nom == "Height") {
        resize(width(), entier(0, richesDimensionMax));
      } else if (nom == "Left" || nom == "Top" || nom == "TabOrder") {
        (void)entier(-richesDimensionMax, richesDimensionMax);  // placed by the holder
      } else if (nom == "TypeCourant") {
        if (v.Genre != TGenreValeurFiche::Identifiant) throw erreur();
        const char* const types[] = {"BVAucun", "BVBoite", "BVInformation", "BVConfirmation", "BVAide"};
        const auto it = std::find(std::begin(types), std::end(types), v.Texte);
        if (it == std::end(types)) throw erreur();
        SetTypeCourant(static_cast<TBVTypeEditeur>(it - std::begin(types)));
      } else if (nom.rfind("Header.", 0) == 0) {
        const std::string champ = nom.substr(7);
        // Each field is changed on a copy and applied at once. Starting from an empty header, the
        // width alone resizes nothing; the page takes effect when the height arrives too.
        TEnTetePage h = EnTete;
        // The pixel limit in twips: 16384 * 15 = 245,760.
        const int valeur = entier(0, PixelsEnTwips(richesDimensionMax));
        if (champ == "LargeurPage") h.LargeurPage = valeur;
        else if (champ == "HauteurPage") h.HauteurPage = valeur;
        else if (champ == "MargeGauche") h.MargeGauche = valeur;
        else if (champ == "MargeDroite") h.MargeDroite = valeur;
        else if (champ == "MargeHaut") h.MargeHaut = valeur;
        else if (champ == "MargeBas") h.MargeBas = valeur;
        else throw erreur();
        SetHeader(h);
      } else {
        // "Confirmation.Boutons" splits into type 3 and field "Boutons". A name without a dot, or
        // with an unknown prefix, is an error.
        const std::size_t point = nom.find('.');
        const auto it = std::find(std::begin(nomsTypesEditeur), std::end(nomsTypesEditeur), nom.substr(0, point));
        if (point == std::string::npos || it == std::end(nomsTypesEditeur)) throw erreur();
        const int type = static_cast<int>(it - std::begin(nomsTypesEditeur));
        TEditeurPossible e = EditeurPossible(type);
        const std::string champ = nom.substr(point + 1);
        if (champ == "Possible") {
          if (v.Genre != TGenreValeurFiche::Identifiant || (v.Texte != "True" && v.Texte != "False")) throw erreur();
          e.Possible = v.Texte == "True";
        } else if (champ == "Boutons") {
          if (v.Genre != TGenreValeurFiche::Ensemble) throw erreur();
          // The set replaces the default buttons instead of adding to them, so an empty set leaves
          // none.
          e.Boutons = 0;
          for (const std::string& m : v.Membres) {
            const auto b = std::find(std::begin(nomsBoutonsBD), std::end(nomsBoutonsBD), m);
            if (b == std::end(nomsBoutonsBD)) throw erreur();
            e.Boutons = static_cast<TBVBDBoutons>(e.Boutons | BoutonBD(static_cast<TBVBDBouton>(b - std::begin(nomsBoutonsBD))));
          }
        } else {
          throw erreur();
        }
        SetEditeurPossible(type, e);
      }
    }
  }
  // Placed after the guard's scope because it does nothing while Chargement is up. A type left
  // without permission is replaced here.
  VerifierTypeCourant();
}

// Returns 0 when there is no dialog or a standard exception occurs, the latter being traced if a
// tracer is set. The message owns the dialog, so it must live until the button's result has been
// computed.
int AfficherMessageTraduisible(const std::string& nom, TBVbsSkinData* skin) {
  try {
    std::unique_ptr<TBVTraductionEditeur> message(CreerTraductionEditeur(nullptr, true, skin));
    message->ChargerDepuisRessource(nom);
    TBVCustomBoiteDeDialogue* dialogue = message->DialogueCourant();
    if (!dialogue) return 0;
    return ResultatDuBouton(dialogue, dialogue->Executer());
  } catch (const std::exception& e) {
    if (TContexteKit* k = ContexteKit(); k && k->Tracer) k->Tracer(std::string("Message ") + nom + " : " + e.what());
    return 0;
  }
}

}  // namespace brevanor
