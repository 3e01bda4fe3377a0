/*
 * Runs three kit dialogs: one that edits headcounts, one that assigns disciplines line by line,
 * and one that lists MEF figures for reading. The entry functions build the dialog, put a content
 * widget in its frame, copy the content's size to the client area and then run it, so a content
 * must have its final size before it is handed over. The headcount frame works on a model local to
 * the call, which is applied after OK. The discipline list has no such step: a choice goes
 * straight to its model, and the list is then refilled from it. Results returned by the models are
 * shown if they are refusals, and released here.
 */
#include "forecast/windows/DialoguesStructurePRV.h"

#include <QApplication>
#include <QIntValidator>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Disciplines.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/ChoixListesParametres.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

// The row height also enters the capped list heights computed further down, so the lists and those
// formulas change together.
constexpr int dspHauteurLigne = 19, dspMarge = 3, dspDecalage = 2;

QString dspTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The tests run from left to right, so EtatAffichages is called once a kit context is known to
// exist. Without a context or an application the result is null, and the dialogs are created with
// a null skin.
TBVbsSkinData* dspSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

// A refusal beeped and shown.
void dspRefus(TResultatParCode* r) {
  // The result is read but not released here; that stays with the caller. A null result still
  // beeps and shows an empty message.
  QApplication::beep();
  AfficherMessage(false, r != nullptr ? r->Message() : std::string(), {}, 0, MDBOk);
}

// A dialog with the close button over a content made by the maker into its frame.
template <class Contenu>
void dspMontrer(const QString& titre, const std::function<Contenu*(QWidget*)>& faire, std::optional<QPoint> ecran) {
  // The unique_ptr destroys the dialog when the function returns, so nothing may keep a pointer to
  // it or to its content afterwards.
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBFermer), titre, &ClasseCadre<TBVSkinFrame>, nullptr, dspSkin()));
  // The maker must return a widget that is already sized, because width and height are read
  // straight after. Both content classes end their constructors with a resize for this reason.
  Contenu* c = faire(d->Cadre());
  d->SetClientWidth(c->width());
  d->SetClientHeight(c->height());
  // Without a point no move is made, which leaves the position to the dialog itself.
  if (ecran) d->move(*ecran);
  (void)d->Executer();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The alignment headcount

TFrameEffectifStructureClassePrev::TFrameEffectifStructureClassePrev(QWidget* parent)
    : TBVSkinFrame(parent),
      RBParClasse(new TBVSkinRadioButton(this)),
      RBGlobal(new TBVSkinRadioButton(this)),
      LabelEffectifParClasse(new QLabel(this)),
      LabelEffectifGlobal(new QLabel(this)),
      EditGlobal(new TBVbsSkinEdit(this)) {
  RBParClasse->SetCaption(dspTexte("FicEffectifStructureClassePrevSaisieParClasse"));
  RBGlobal->SetCaption(dspTexte("FicEffectifStructureClassePrevSaisieGlobale"));
  // Both buttons share one handler. It reads the state of RBGlobal, so it need not know which
  // button was clicked.
  RBParClasse->OnClick = [this](QWidget*) { AppliquerActivation(); };
  RBGlobal->OnClick = [this](QWidget*) { AppliquerActivation(); };
  EditGlobal->setAlignment(Qt::AlignRight);
  // The validator belongs to the edit, which deletes it. It limits typing to whole numbers from 0
  // to 99999 but lets the field be empty while the user types, a case the reading code turns into
  // 0.
  EditGlobal->setValidator(new QIntValidator(0, 99999, EditGlobal));
}

// Builds one label and one entry per model line, then places the fixed controls under them. The
// model pointer is kept and written through later, so the model must outlive the use of this
// frame.
void TFrameEffectifStructureClassePrev::Configurer(TEffectifAlignement* modele) {
  Modele = modele;
  // Deleting a child widget also takes it off its parent, so the size measured at the end does not
  // count rows from an earlier call.
  for (QLabel* l : Libelles) delete l;
  for (TBVbsSkinEdit* e : Saisies) delete e;
  Libelles.clear();
  Saisies.clear();
  const QFontMetrics mesure(font());
  int largeurLibelle = 0;
  // The widest label sets one common x for the entries. With a widest label of 120 pixels, labels
  // start at 54 and are 122 wide, and entries start at 59 + 120 = 179.
  for (const TLigneEffectifAlignement& l : modele->Lignes)
    largeurLibelle = std::max(largeurLibelle, mesure.horizontalAdvance(QString::fromStdString(l.Libelle)));
  RBParClasse->setGeometry(4, 5, 300, 17);
  // The radio button is 17 high, so the first row is at y = 27. With a font 13 pixels high the
  // step is max(13, 17) + 5 = 22, which puts the next rows at 49 and 71.
  int y = RBParClasse->height() + 10;
  QWidget* precedent = RBParClasse;
  for (const TLigneEffectifAlignement& l : modele->Lignes) {
    auto* libelle = new QLabel(QString::fromStdString(l.Libelle), this);
    auto* saisie = new TBVbsSkinEdit(this);
    saisie->setAlignment(Qt::AlignRight);
    saisie->setValidator(new QIntValidator(0, 99999, saisie));
    // The text is set before textChanged is connected, so filling the rows does not recompute the
    // total; the call near the end does it once.
    saisie->setText(QString::number(l.Effectif));
    libelle->setGeometry(54, y, largeurLibelle + 2, mesure.height());
    saisie->setGeometry(59 + largeurLibelle, y, 30, 17);
    QObject::connect(saisie, &QLineEdit::textChanged, this, [this] { ActualiserTotal(); });
    // Enter moves the focus on. The next widget is looked up at the key press, so it follows the
    // tab order set below.
    QObject::connect(saisie, &QLineEdit::returnPressed, this, [saisie] { if (QWidget* w = saisie->nextInFocusChain()) w->setFocus(); });
    // Chains the rows in model order after the first radio button; the last row then leads to the
    // global button and its entry.
    setTabOrder(precedent, saisie);
    precedent = saisie;
    y += std::max(mesure.height(), 17) + 5;
    Libelles.push_back(libelle);
    Saisies.push_back(saisie);
  }
  LabelEffectifParClasse->setGeometry(8, y, 300, mesure.height());
  y += mesure.height() + 10;
  RBGlobal->setGeometry(4, y, 300, 17);
  y += 17 + 5;
  LabelEffectifGlobal->setText(QString::fromStdString(modele->TexteGlobal()));
  const int largeurGlobal = mesure.horizontalAdvance(LabelEffectifGlobal->text()) + 2;
  LabelEffectifGlobal->setGeometry(54, y, largeurGlobal, mesure.height());
  EditGlobal->setGeometry(54 + largeurGlobal + 5, y, 30, 17);
  EditGlobal->setText(QString::number(modele->EffectifGlobal));
  QObject::connect(EditGlobal, &QLineEdit::returnPressed, this, [this] { if (QWidget* w = EditGlobal->nextInFocusChain()) w->setFocus(); });
  setTabOrder(precedent, RBGlobal);
  setTabOrder(RBGlobal, EditGlobal);
  if (modele->ParClasse)
    RBParClasse->SetChecked(true);
  else
    RBGlobal->SetChecked(true);
  // Both calls come after the rows exist and a button is checked: the total needs the entries, and
  // the enabling depends on the checked state.
  ActualiserTotal();
  AppliquerActivation();
  int droite = 0, bas = 0;
  // QRect::right() is x + width - 1, hence the + 1. The per-class button (x 4, width 300) gives
  // 303 + 1 = 304, which the clamp below raises to 400. The caller copies the resulting size to
  // the dialog.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    droite = std::max(droite, w->geometry().right() + 1);
    bas = std::max(bas, w->geometry().bottom() + 1);
  }
  resize(std::clamp(droite, 400, 700), std::clamp(bas, 200, 600));
}

// Copies both modes into the model, whichever is chosen, so the values of the disabled side are
// kept too. Without a model it does nothing.
void TFrameEffectifStructureClassePrev::Relire() {
  if (Modele == nullptr) return;
  Modele->ParClasse = !RBGlobal->Checked();
  Modele->EffectifGlobal = static_cast<std::int32_t>(std::lround(EditGlobal->text().toDouble()));
  for (std::size_t i = 0; i < Saisies.size() && i < Modele->Lignes.size(); ++i)
    Modele->Lignes[i].Effectif = static_cast<std::int32_t>(std::lround(Saisies[i]->text().toDouble()));
}

// Writes the entries into the model first, because TexteTotal is computed from the model and not
// from the widgets. The lines of the model therefore change while the user types, before any
// confirmation. With entries "12" and "" the lines hold 12 and 0.
void TFrameEffectifStructureClassePrev::ActualiserTotal() {
  if (Modele == nullptr) return;
  for (std::size_t i = 0; i < Saisies.size() && i < Modele->Lignes.size(); ++i)
    Modele->Lignes[i].Effectif = static_cast<std::int32_t>(std::lround(Saisies[i]->text().toDouble()));
  LabelEffectifParClasse->setText(QString::fromStdString(Modele->TexteTotal()));
}

// Exactly one side can be edited at a time. Disabling an entry leaves its text in place, so
// switching back finds the earlier figures.
void TFrameEffectifStructureClassePrev::AppliquerActivation() {
  const bool global = RBGlobal->Checked();
  EditGlobal->setEnabled(global);
  for (TBVbsSkinEdit* s : Saisies) s->setEnabled(!global);
}

bool SaisirEffectifAlignement(TNetBase* base, std::uint32_t structure) {
  // Declared before the dialog and so destroyed after it, which keeps the frame's pointer to the
  // model valid for the dialog's whole life.
  TEffectifAlignement modele(base, structure);
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), QString::fromStdString(modele.Titre()),
      &ClasseCadre<TFrameEffectifStructureClassePrev>, nullptr, dspSkin()));
  // The dialog hands back its frame under a more general type, and Configurer needs the concrete
  // one. Another type ends the call before anything is shown.
  auto* cadre = dynamic_cast<TFrameEffectifStructureClassePrev*>(d->Cadre());
  if (cadre == nullptr) return false;
  cadre->Configurer(&modele);
  d->SetClientWidth(cadre->width());
  d->SetClientHeight(cadre->height());
  // Any answer other than OK leaves here without Appliquer, so what was typed is lost with the
  // local model.
  if (ResultatDuBouton(d.get(), d->Executer()) != mrOk) return false;
  cadre->Relire();
  TResultatParCode* r = nullptr;
  const bool fait = modele.Appliquer(&r);
  // The message is taken from the result before it is released. The release does not depend on
  // success, since a result may be filled in either case.
  if (!fait) dspRefus(r);
  if (r != nullptr) Liberer(r);
  return fait;
}

// ---------------------------------------------------------------------------------------
// The disciplines of a structure

TFicheDisciplinesStructurePRV::TFicheDisciplinesStructurePRV(TNetBase* base, std::uint32_t structure,
                                                             std::uint8_t genre, bool consultation, QWidget* parent)
    : QWidget(parent),
      PanelAffectationToutesStructures(new QWidget(this)),
      BtnModifierDiscipline(new TBVbsSkinButton(PanelAffectationToutesStructures)),
      ListeDisciplines(new TBVSkinListe(this)),
      Base(base),
      Lignes(base, structure, genre, consultation) {
  BtnModifierDiscipline->SetCaption(dspTexte(Lignes.TitreBouton()));
  BtnModifierDiscipline->OnClick = [this](QWidget*) {
    // The qualified name is needed because the member ChoisirDiscipline(int) hides the free
    // function. That function just says whether a choice was made; the chosen number is then read
    // as the current one of the discipline table, so nothing may move that table in between.
    if (!::brevanor::ChoisirDiscipline(Base, BtnModifierDiscipline)) return;
    TResultatParCode* r = nullptr;
    const bool fait = Lignes.DisciplinePourTous(NumeroCourantTable(TDiscipline::Table(Base)), &r);
    Montrer(r, fait);
  };
  TBVSkinListe& l = *ListeDisciplines;
  l.SetFixedRows(1);
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(dspHauteurLigne);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  // The flag is captured by value because the lambda outlives the constructor's parameter.
  l.SurRequeteModification = [consultation](QWidget*, TListCoord) { return !consultation; };
  const std::vector<const char*> titres{genre == 1 ? "FicDisciplinesStructurePRVGroupe" : "FicDisciplinesStructurePRVClasse",
                                        "FicDisciplinesStructurePRVDiscipline"};
  for (int c = 0; c < 2; ++c) {
    // The lambda keeps its own copy of titres, a local vector that is gone by the time the list
    // paints.
    const TPeintreCellule titre = [this, titres, c](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
      QPainter* p = ListeDisciplines->Canevas();
      if (p == nullptr) return;
      p->save();
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
      DessinerTexteCellule(*p, rect, dspMarge, dspDecalage, dspTexte(titres[static_cast<std::size_t>(c)]), DT_CENTER);
      p->restore();
    };
    const TPeintreCellule cellule = [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
      QPainter* p = ListeDisciplines->Canevas();
      // A row above the data gives a negative difference, which becomes a huge size_t and fails
      // the test below. With one fixed row, row 3 reads entry 2 and row 0 is rejected.
      const std::size_t i = static_cast<std::size_t>(r - ListeDisciplines->FixedRows());
      if (p == nullptr || i >= Lignes.Lignes().size()) return;
      const TLigneDisciplineStructure& ligne = Lignes.Lignes()[i];
      p->save();
      // The grey brush marks the group names, which cannot be changed here; restore() then removes
      // it for the next cell.
      if (c == 0 && Lignes.Genre() == 1) p->setBrush(VersQColor(0xF0F0F0));
      DessinerTexteCellule(*p, rect, dspMarge, dspDecalage,
                           QString::fromStdString(c == 0 ? Lignes.TexteLigne(ligne) : Lignes.TexteDiscipline(ligne)), 0);
      p->restore();
    };
    const TRappelEdition clic = [this, c](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
      // The list's own continuation is turned off in both columns, and the change is made by the
      // two choice methods, which receive an index without the title row.
      continuer = false;
      if (c == 0)
        ChoisirClasse(r - ListeDisciplines->FixedRows());
      else
        ChoisirDiscipline(r - ListeDisciplines->FixedRows());
    };
    // The names "1" and "2" identify the columns, so this call and the next must use the same
    // ones.
    l.AjouterColonne(c == 0 ? "1" : "2", c == 0 ? 90 : 180, {}, clic, cellule, {}, titre);
    l.SetColonneModifiable(c == 0 ? "1" : "2", !consultation);
  }
  Rafraichir();
}

// Refills the row count and recomputes the whole layout. It runs at construction and after a
// choice has been submitted.
void TFicheDisciplinesStructurePRV::Rafraichir() {
  TBVSkinListe& l = *ListeDisciplines;
  const int n = static_cast<int>(Lignes.Lignes().size());
  l.InitialiserLignes(n, 2, 0);
  // Beyond ten entries the height stops at 11 * 19 + 11 = 220, that is eleven rows of 19 pixels
  // with one pixel more for each. Up to ten, the list gives its own height.
  const int hauteurListe = n > 10 ? 11 * dspHauteurLigne + 11 : l.HauteurNecessaire();
  const int largeurListe = l.LargeurNecessaire();
  const bool tous = Lignes.PanneauTousVisible();
  PanelAffectationToutesStructures->setVisible(tous);
  PanelAffectationToutesStructures->setGeometry(1, 1, largeurListe + 20, tous ? 33 : 0);
  BtnModifierDiscipline->setGeometry(10, 4, std::max(0, largeurListe), 25);
  // The list starts at y = 34 under the visible panel, and at y = 1 when the panel is hidden.
  const int haut = 1 + (tous ? 33 : 0);
  l.setGeometry(10, haut, largeurListe, hauteurListe);
  resize(largeurListe + 22, haut + hauteurListe + 4);
  l.Invalidate();
}

// Takes over the result and releases it, so callers must not touch it afterwards. The list is
// refilled after a refusal as well as after a success.
void TFicheDisciplinesStructurePRV::Montrer(TResultatParCode* refus, bool fait) {
  if (!fait && refus != nullptr) dspRefus(refus);
  if (refus != nullptr) Liberer(refus);
  Rafraichir();
}

void TFicheDisciplinesStructurePRV::ChoisirClasse(int ligne) {
  // Lines of another kind than 0 keep their name: a click on the first column then has no effect.
  if (Lignes.Genre() != 0) return;
  const std::vector<std::uint32_t> candidates = Lignes.ClassesCandidates();
  if (candidates.empty()) return;
  TChoixListe choix;
  choix.Legende = TraduireOuCle("FicDisciplinesStructurePRVClasses");
  choix.Annuler = TraduireOuCle("FicRessoBoutonFermer");
  choix.NombreLignes = static_cast<std::int32_t>(candidates.size());
  // The lambda holds its own copy of the candidates. Labels and the lookup after the choice thus
  // use the same order: index 2 shows the name of candidates[2] and selects that class.
  choix.Colonnes.push_back({.Largeur = 120, .Alignement = 0, .Marge = MargeLigneChoix, .Texte = [this, candidates](std::int32_t i) {
                              return TAccesClasses::GetNom(Base, candidates[static_cast<std::size_t>(i)]);
                            }});
  TServicesModificationsListesKit kit;
  const std::int32_t rang = RangDeLigneChoisie(kit.ChoisirDansListe(choix));
  // A negative index means no line was chosen, and nothing is sent to the model.
  if (rang < 0) return;
  TResultatParCode* r = nullptr;
  const bool fait = Lignes.ChoisirClasse(static_cast<std::size_t>(ligne), candidates[static_cast<std::size_t>(rang)], &r);
  Montrer(r, fait);
}

void TFicheDisciplinesStructurePRV::ChoisirDiscipline(int ligne) {
  if (!::brevanor::ChoisirDiscipline(Base, ListeDisciplines)) return;
  TResultatParCode* r = nullptr;
  const bool fait =
      Lignes.ChoisirDiscipline(static_cast<std::size_t>(ligne), NumeroCourantTable(TDiscipline::Table(Base)), &r);
  Montrer(r, fait);
}

void OuvrirDisciplinesStructure(TNetBase* base, std::uint32_t structure, std::uint8_t genre, bool consultation,
                                std::optional<QPoint> ecran) {
  // Capturing by reference is enough, since the maker is called before dspMontrer returns.
  dspMontrer<TFicheDisciplinesStructurePRV>(
      dspTexte("FicDisciplinesStructurePRVDisciplineStructure"),
      [&](QWidget* hote) { return new TFicheDisciplinesStructurePRV(base, structure, genre, consultation, hote); }, ecran);
}

// ---------------------------------------------------------------------------------------
// The MEF detail of a structure

TFicheListeInfosMEFStructurePRV::TFicheListeInfosMEFStructurePRV(TNetBase* base, std::uint32_t structure,
                                                                 QWidget* parent)
    : QWidget(parent), ListeInfos(new TBVSkinListe(this)) {
  // Filled first, because the visible columns, the row count and the size below are derived from
  // these lines.
  Lignes.Remplir(base, structure);
  TBVSkinListe& l = *ListeInfos;
  l.SetFixedRows(1);
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(dspHauteurLigne);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurRequeteSelection = [](QWidget*, TListCoord) { return false; };
  // Static arrays can be used in the paint lambdas without a capture and still exist when the list
  // paints after the constructor.
  static constexpr const char* colonnes[] = {"ColMef", "ColEffectif", "ColEffectifparClasse", "ColEffectifparGroupe"};
  static constexpr const char* titres[] = {"FicListeInfosMEFStructurePRVMef", "FicListeInfosMEFStructurePRVEffectif",
                                           "FicListeInfosMEFStructurePRVParClasse", "FicListeInfosMEFStructurePRVParGroupe"};
  for (int c = 0; c < 4; ++c) {
    const TPeintreCellule titre = [this, c](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
      QPainter* p = ListeInfos->Canevas();
      if (p == nullptr) return;
      p->save();
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
      DessinerTexteCellule(*p, rect, dspMarge, dspDecalage, dspTexte(titres[c]), DT_CENTER);
      p->restore();
    };
    const TPeintreCellule cellule = [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
      QPainter* p = ListeInfos->Canevas();
      const std::size_t i = static_cast<std::size_t>(r - ListeInfos->FixedRows());
      if (p == nullptr || i >= Lignes.Lignes().size()) return;
      const TInfoMEFStructure& ligne = Lignes.Lignes()[i];
      // For column 0 this falls through to the last figure, which is then not used: the label is
      // drawn instead, aligned left, while numbers go right.
      const std::uint32_t nombre = c == 1 ? ligne.Effectif : c == 2 ? ligne.EffectifParClasse : ligne.EffectifParGroupe;
      DessinerTexteCellule(*p, rect, dspMarge, dspDecalage,
                           c == 0 ? QString::fromStdString(ligne.LibelleMEF) : QString::number(nombre),
                           c == 0 ? 0 : static_cast<int>(DT_RIGHT));
    };
    l.AjouterColonne(colonnes[c], c == 0 ? 200 : 75, {}, {}, cellule, {}, titre);
  }
  // A size that is the same for the whole list tells the reader nothing, so its column is hidden.
  // The names must match those in colonnes.
  l.AfficherColonne("ColEffectifparClasse", !Lignes.EffectifParClasseUniforme());
  l.AfficherColonne("ColEffectifparGroupe", !Lignes.EffectifParGroupeUniforme());
  const int n = static_cast<int>(Lignes.Lignes().size());
  l.InitialiserLignes(n, 2, 0);
  // From ten lines on, the height is fixed at 11 * (19 + 1) = 220, room for the title and ten
  // rows.
  const int hauteur = n > 9 ? (1 + 10) * (dspHauteurLigne + 1) : l.HauteurNecessaire();
  l.setGeometry(5, 0, l.LargeurNecessaire(), hauteur);
  resize(l.LargeurNecessaire() + 10, hauteur + 2);
}

void AfficherDetailMEFStructure(TNetBase* base, std::uint32_t structure, std::optional<QPoint> ecran) {
  dspMontrer<TFicheListeInfosMEFStructurePRV>(
      dspTexte("FicListeInfosMEFStructurePRVTitre"),
      [&](QWidget* hote) { return new TFicheListeInfosMEFStructurePRV(base, structure, hote); }, ecran);
}

}  // namespace brevanor
