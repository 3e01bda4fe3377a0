/*
 * Shows and edits a year's periods on two ranks, each pairing a week domain with a list over the
 * same model data. User events go to ModelePage or its Bornes, and then ActualiserControles copies
 * the model's state back into the controls and lays them out again. The controls are thus a view:
 * a change made straight to one of them lasts until the next refresh. While that refresh runs,
 * Remplissage is set, so that the combo, name, sort and selection handlers ignore events caused by
 * the filling itself. Ranks are numbered 1 and 2 and stored in Rangs at 0 and 1.
 */
#include "ui/parameters/FichePeriodes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <string>

#include "core/objects/Calendrier.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/Activation.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/MessagesRiches.h"
#include "ui/parameters/FicheParametresPrincipale.h"

namespace brevanor {

namespace {

constexpr int fpeTitre = 24, fpeBouton = 22, fpeLargeurBouton = 200, fpeFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// TColor keeps red in the low byte and blue in the high one, so 0x0000FF is red and 0x808000 mixes
// blue and green.
constexpr TColor fpeRouge = 0x0000FF, fpeArgent = 0xC0C0C0, fpeVert = 0x008000, fpeSarcelle = 0x808000;

QString fpeTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
QString fpeQ(const std::string& t) { return QString::fromStdString(t); }

// The parent given here owns the control in Qt's sense and deletes it with itself, which is why
// the page keeps plain pointers.
template <class T>
T* fpeControle(QWidget* parent, const QString& nom) {
  auto* c = new T(parent);
  c->setObjectName(nom);
  return c;
}

TBVbsSkinButton* fpeBoutonTexte(QWidget* parent, const QString& nom, const char* cle) {
  auto* b = fpeControle<TBVbsSkinButton>(parent, nom);
  b->SetCaption(fpeTexte(cle));
  b->resize(fpeLargeurBouton, fpeBouton);
  return b;
}

}  // namespace

// The model receives the page itself as its services. Bases are built before members, so that
// reference is already usable, but the controls are still missing at that point; the model's Creer
// therefore waits for the end of the body.
TFichePeriodes::TFichePeriodes(QWidget* owner, TContexteApplication& application)
    : TBVSkinFrame(owner),
      Application(application),
      ModelePage(std::make_unique<TModelePagePeriodes>(application, static_cast<IServicesPagePeriodes&>(*this))) {
  setObjectName("FichePeriodes");
  resize(744, 500);
  // Loaded once and kept, since PeindreCellule draws it for every ticked cell.
  CocheCroixRouge = ChargerImageRessource(TClasseGraphique::Png, "CocheCroixRouge");

  PanelTitrePeriodes = fpeControle<TBVSkinPanelTitre>(this, "PanelTitrePeriodes");
  PanelTitrePeriodes->SetCaption(fpeTexte("FicEtatPériodes"));
  PanelTitrePeriodes->SetBoutonAide(true);
  PanelTitrePeriodes->SetIdentifiantAide("MFicheSaisieDesPeriodes");

  PanelBoutonsCommentairesPeriodes = fpeControle<TBVSkinPanel>(this, "PanelBoutonsCommentairesPeriodes");
  BtnPremierCalendrier =
      fpeBoutonTexte(PanelBoutonsCommentairesPeriodes, "BtnPremierCalendrier", "FicParametreEtablissementPeriodesDecouperLAnnee");
  ButtonAideQuand =
      fpeBoutonTexte(PanelBoutonsCommentairesPeriodes, "ButtonAideQuand", "FicParametreEtablissementPeriodesQuand");
  // The pattern shared by the buttons that change data: the model acts first, then the refresh
  // reads its new state. Without the second call the page would go on showing the old one.
  BtnPremierCalendrier->OnClick = [this](QWidget*) {
    ModelePage->CreerCalendrier(1);
    ActualiserControles();
  };
  ButtonAideQuand->OnClick = [this](QWidget*) { AideQuand(); };

  PanelCalendriersEtBoutons = fpeControle<TBVSkinPanel>(this, "PanelCalendriersEtBoutons");
  // Both ranks are built at once and stay for the page's life; the model's Visible flag shows or
  // hides them. Code that loops over Rangs can therefore count on two complete sets of controls.
  for (std::int32_t r = 1; r <= 2; ++r) ConstruireRang(r);
  PanelBoutonsCalendriers = fpeControle<TBVSkinPanel>(PanelCalendriersEtBoutons, "PanelBoutonsCalendriers");
  BtnReunionPeriodes =
      fpeBoutonTexte(PanelBoutonsCalendriers, "BtnReunionPeriodes", "FicParametreEtablissementPeriodesReunirPeriodes");
  BtnDeuxiemeCalendrier =
      fpeBoutonTexte(PanelBoutonsCalendriers, "BtnDeuxiemeCalendrier", "FicParametreEtablissementPeriodesCreerDecoupage");
  BtnReunionPeriodes->OnClick = [this](QWidget*) {
    ModelePage->ReunirPeriodes();
    ActualiserControles();
  };
  BtnDeuxiemeCalendrier->OnClick = [this](QWidget*) {
    ModelePage->CreerCalendrier(2);
    ActualiserControles();
  };
  // Runs after the skin data is set up and replaces the silver inert colour given in
  // ConstruireRang, so the inactive weeks blend into the panel.
  OnPostInitSkinData = [this](TBVbsSkinData* d) {
    // PanelCalendriersEtBoutonsPostInitSkinData: the skin's first colour behind the weeks.
    const TColor c = d->SkinJeuxCouleurs().Light;
    for (TControlesRang& r : Rangs) {
      r.Domaine->SetCouleurFond(c);
      r.Domaine->SetCouleurFondMois(c);
      r.Domaine->SetCouleurInerte(c);
    }
  };

  // Must come after both ranks are built, because ActualiserControles writes to the controls of
  // the two ranks without testing for null.
  ModelePage->Creer();
  ActualiserControles();
}

// C++ destroys the members before the QWidget base deletes its children, so left alone the domains
// and lists would outlive ModelePage. Deleting the panel here takes both ranks with it, and the
// pointers in Rangs must not be used afterwards.
TFichePeriodes::~TFichePeriodes() {
  // The controls go before the model whose state their events read.
  delete PanelCalendriersEtBoutons;
  PanelCalendriersEtBoutons = nullptr;
}

// The page maker for this tab. It returns null when there is no application context or no current
// base, since the constructor needs a context to refer to and the model works on its base.
TBVSkinFrame* TFichePeriodes::Creer(const TDemandePageParametres& demande) {
  TContexteApplication* application = demande.Groupes.Application;
  if (application == nullptr || application->BaseCourante() == nullptr) return nullptr;
  auto* page = new TFichePeriodes(demande.Proprietaire, *application);
  page->Initialiser();
  return page;
}

// Builds the controls of one rank and ties their events to the model. The handlers capture the
// rank by value, so the same code serves both; it must run once per rank, after
// PanelCalendriersEtBoutons exists.
void TFichePeriodes::ConstruireRang(std::int32_t rang) {
  TControlesRang& c = Rangs[static_cast<std::size_t>(rang - 1)];
  const QString n = QString::number(rang);
  c.Panel = fpeControle<TBVSkinPanel>(PanelCalendriersEtBoutons, "PanelCalendrier" + n);
  c.Titre = fpeControle<TBVSkinPanel>(c.Panel, "PanelTitreCalendrier" + n);
  c.Libelle = fpeControle<TBVLabel>(c.Titre, "LabelCalendrier" + n);
  c.Libelle->SetCaption(fpeTexte("FicParametreEtablissementPeriodesDecoupage"));
  c.Libelle->SetTransparent(true);
  c.Libelle->setGeometry(4, 5, 70, 17);
  c.Combo = fpeControle<TBVbsSkinComboBox>(c.Titre, "ComboCalendrier" + n);
  // QRect::right() is the last pixel inside, hence the + 1 before the gap of 10. The label covers
  // 4 to 73, so the combo starts at 84; it ends at 223, and the name field starts at 234.
  c.Combo->setGeometry(c.Libelle->geometry().right() + 1 + 10, 4, 140, 17);
  // Qt emits activated for a choice by the user, not for setCurrentIndex. The index passed on is
  // the position in the rank's Genres, so it is valid only as long as RemplirCombo adds the items
  // in that order.
  QObject::connect(c.Combo, &QComboBox::activated, c.Combo, [this, rang](int i) {
    if (Remplissage) return;
    ProtegerGestionnaire([&] {
      ModelePage->ChoisirGenre(rang, i);
      ActualiserControles();
    });
  });
  c.Nom = fpeControle<TBVbsSkinEdit>(c.Titre, "EditNomCalendrier" + n);
  c.Nom->setGeometry(c.Combo->geometry().right() + 1 + 10, 4, 160, 17);
  c.Nom->setMaxLength(25);
  // editingFinished also comes when the field merely loses the focus. Comparing with the model's
  // name first avoids a rename and a full refresh when nothing was typed.
  const auto renommer = [this, rang, edit = c.Nom] {
    if (Remplissage) return;
    const std::string texte = edit->text().toStdString();
    if (texte == ModelePage->Rang(rang).Nom) return;
    ProtegerGestionnaire([&] {
      ModelePage->RenommerCalendrier(rang, texte);
      ActualiserControles();
    });
  };
  QObject::connect(c.Nom, &QLineEdit::editingFinished, c.Nom, renommer);
  c.Supprimer = fpeBoutonTexte(c.Titre, "BtnSupprimerCalendrier" + n, "FicParametreEtablissementPeriodesSupprimerDecoupage");
  c.Supprimer->OnClick = [this, rang](QWidget*) {
    ModelePage->SupprimerCalendrier(rang);
    ActualiserControles();
  };

  c.Domaine = fpeControle<TCustomDomaine>(c.Panel, "DomaineDesPeriodesCalendrier" + n);
  TCustomDomaine& d = *c.Domaine;
  d.SetCouleurInerte(fpeArgent);
  d.SetCouleurSelection(fpeVert);
  d.SetCouleurNonSelection(fpeSarcelle);
  d.SetLibelleEditable(true);
  d.SetInfosMois(true);
  d.SetSeparateursMois(true);
  d.SetModeEdition(mePeriode);
  // The domain counts in weeks, 1 to 52, and these are the numbers its callbacks receive.
  d.SetValeurMinimale(1);
  d.SetValeurMaximale(52);
  d.SetOptions(Ocd_Rect3d | Ocd_Nombres);
  d.SetSur1Chiffre(true);
  d.SetGriserSiInerte(false);
  // The domain stores no names or colours of its own here: it asks the model for each week when it
  // needs them, so a repaint is enough to show a change.
  d.SurAccederCouleurPeriode = [this, rang](QWidget*, int s) { return ModelePage->CouleurSemaine(rang, s); };
  d.SurAccederNomPeriode = [this, rang](QWidget*, int s) { return fpeQ(ModelePage->NomSemaine(rang, s)); };
  d.SurAccederAbreviationPeriode = [this, rang](QWidget*, int s) {
    return fpeQ(ModelePage->AbreviationSemaine(rang, s));
  };
  d.SurAccederInfoFantome = [this](QWidget*, int s) { return fpeQ(ModelePage->InfoSemaine(s)); };
  d.SurSelectionPeriode = [this, rang](QWidget*, int s) {
    ModelePage->SelectionDomaine(rang, s);
    ActualiserControles();
  };
  d.SurPostModificationDomaine = [this](QWidget*) {
    ModelePage->ApresModificationDomaine();
    ActualiserControles();
  };
  // The handlers below keep a reference to this member of the model, so ModelePage must not be
  // replaced while the domains exist.
  TBornesPeriodes& b = ModelePage->Bornes;
  // The three SurRequete handlers just return the answer of Bornes, with no refresh. The change
  // itself comes through SurCreationPeriode, SurModificationPeriode and SurSuppressionPeriode.
  d.SurRequeteCreationPeriode = [&b, rang](QWidget*, int s) { return b.DomaineDesPeriodesSurRequeteCreationPeriode(rang, s); };
  d.SurRequeteModificationPeriode = [&b, rang](QWidget*, int s) {
    return b.DomaineDesPeriodesSurRequeteModificationPeriode(rang, s);
  };
  d.SurRequeteSuppressionPeriode = [&b, rang](QWidget*, int s) {
    return b.DomaineDesPeriodesSurRequeteSuppressionPeriode(rang, s);
  };
  // Bornes applies the change first, then ApresModificationDomaine lets the model follow it, and
  // the refresh comes last. The other two change handlers keep the same order; refreshing earlier
  // would redraw from a model that has not caught up.
  d.SurCreationPeriode = [this, &b, rang, &d](QWidget*, int s) {
    (void)b.DomaineDesPeriodesSurCreationPeriode(rang, s, d.NombreSemaines());
    ModelePage->ApresModificationDomaine();
    ActualiserControles();
  };
  d.SurModificationPeriode = [this, &b, rang](QWidget*, int avant, int apres) {
    (void)b.DomaineDesPeriodesSurModificationPeriode(rang, avant, apres);
    ModelePage->ApresModificationDomaine();
    ActualiserControles();
  };
  d.SurSuppressionPeriode = [this, &b, rang](QWidget*, int s, bool agrandirPrecedent) {
    b.DomaineDesPeriodesSurSuppressionPeriode(rang, s, agrandirPrecedent ? 1 : 0);
    ModelePage->ApresModificationDomaine();
    ActualiserControles();
  };

  c.Liste = fpeControle<TBVSkinListe>(c.Panel, "ListePeriodesCalendrier" + n);
  c.Liste->SetScrollBars(ssVertical);
  c.Liste->ListeInterne()->SetDefaultRowHeight(HauteurLigne);
  c.Liste->ListeInterne()->Editable = false;
  c.Liste->ListeInterne()->setProperty("tag", rang);
  c.Liste->SupprimerColonnes();
  // Row 0 is the heading, so the data starts at row 1 and row n shows the model's line n - 1.
  c.Liste->SetFixedRows(1);
  c.Liste->SetFixedCols(0);
  const auto cellule = [this, rang](TZoKCustomList* l, int col, int row, TListZoKDrawState, TRect& rect) {
    PeindreCellule(rang, l, col, row, rect);
  };
  const auto titre = [this](TZoKCustomList* l, int col, int, TListZoKDrawState, TRect& rect) {
    PeindreTitre(l, col, rect);
  };
  // Columns are added in table order because both painters use the column index they receive as an
  // index into ColonnesListePeriodes.
  for (const TColonnePeriode& col : ColonnesListePeriodes)
    c.Liste->AjouterColonne(col.Nom, col.Largeur, {}, {}, cellule, {}, titre);
  // One sort level; the list's hint in white on green.
  c.Liste->SetNombreTris(1);
  c.Liste->SurTrierColonnes = [this, rang](QWidget*, TypeTrisChanges) {
    if (Remplissage) return;
    const std::string nom = Rangs[static_cast<std::size_t>(rang - 1)].Liste->GetColonneTri(1);
    // The sort column's name is a single digit from 1 to 8: "3" gives column 3, while an empty
    // name, "9" or "12" gives 0.
    ModelePage->TrierColonne(rang, nom.size() == 1 && nom[0] >= '1' && nom[0] <= '8' ? nom[0] - '0' : 0);
    ActualiserControles();
  };
  c.Liste->SurAccederCouleursFantome = [](QWidget*, TColor& fond, TColor& forme) {
    forme = 0x00FFFFFF;
    fond = fpeVert;
  };
  c.Liste->SurSelection = [this, rang](QWidget*) {
    if (!Remplissage) SelectionListe(rang);
  };
  c.Liste->SurSuppression = [this, rang](QWidget*) {
    // The positions are copied before the model deletes anything, since the refresh that follows
    // clears the list's selection and fills it again.
    const TBVSkinListe* l = Rangs[static_cast<std::size_t>(rang - 1)].Liste;
    std::vector<std::int32_t> positions;
    for (int i = 0; i < l->NombreLignesSelectionnees(); ++i)
      positions.push_back(static_cast<std::int32_t>(l->LigneSelectionnee(i)));
    ModelePage->SupprimerDeListe(rang, positions);
    ActualiserControles();
  };
  c.Liste->SurAccederInfoFantome = [this, rang](QWidget*, int, int row) {
    const auto lignes = ModelePage->Lignes(rang);
    // The heading row and rows past the last line get an empty hint instead of an index out of
    // range.
    return row >= 1 && static_cast<std::size_t>(row) <= lignes.size()
               ? fpeQ(lignes[static_cast<std::size_t>(row - 1)]->Libelle)
               : QString();
  };

  c.TypePasChoisi = fpeControle<TBVLabel>(c.Panel, "PanelTypeCalendrier" + n + "PasChoisi");
  c.TypePasChoisi->SetCaption(fpeTexte("FicParametreEtablissementPeriodesChoissisezTypeCalendrier"));
  c.TypePasChoisi->SetCouleurPolice(fpeRouge);
  c.TypePasChoisi->setAlignment(Qt::AlignCenter);
}

TRect TFichePeriodes::RectangleCellule(std::int32_t rang, std::int32_t colonne, std::int32_t ligne) const {
  // Callers count columns from 1, the list from 0. A rank other than 2 is taken as the first.
  return Rangs[static_cast<std::size_t>(rang == 2 ? 1 : 0)].Liste->RectangleDeCellule(colonne - 1, ligne);
}

void TFichePeriodes::PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr || colonne < 0 || colonne >= static_cast<int>(ColonnesListePeriodes.size())) return;
  const TColonnePeriode& c = ColonnesListePeriodes[static_cast<std::size_t>(colonne)];
  // A heading is either an image or a text. The image is centred at its own size: 16 pixels wide
  // in a column of 30, it leaves 7 on the left.
  if (c.ImageEntete != nullptr) {
    const QImage image = ChargerImageRessource(TClasseGraphique::Png, c.ImageEntete);
    p->drawImage(QPoint(rect.Left + (rect.Largeur() - image.width()) / 2, rect.Top + (rect.Hauteur() - image.height()) / 2),
                 image);
    return;
  }
  DessinerTexteCelluleSansFond(*p, rect, 2, 0, fpeTexte(c.CleEntete), fpeFormat);
}

// Draws one cell from the description given by DecrireCellulePeriode, which decides the content;
// this method only turns it into strokes. The list passes columns from 0 and the description wants
// them from 1.
void TFichePeriodes::PeindreCellule(std::int32_t rang, TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  const auto lignes = ModelePage->Lignes(rang);
  // Rows are checked against the model's current lines, so a paint that arrives with a row the
  // model no longer has draws nothing.
  if (p == nullptr || ligne < 1 || static_cast<std::size_t>(ligne) > lignes.size()) return;
  const TLignePeriode& l = *lignes[static_cast<std::size_t>(ligne - 1)];
  // The selection is read from the model, as rows counted from 1, and not from the list's draw
  // state; RemplirListe gives the list that same selection.
  const auto& choisies = ModelePage->Rang(rang).LignesSelectionnees;
  const bool selectionnee = std::find(choisies.begin(), choisies.end(), ligne) != choisies.end();
  TNetBase* base = Application.BaseCourante();
  const TCellulePeriode c = DecrireCellulePeriode(base, l, colonne + 1, selectionnee);
  const QRect r = VersQRect(rect);
  // A cell showing the period's colour holds nothing else, hence the return before the tick and
  // the text.
  if (c.Fond == FondCellulePeriode::CouleurPeriode) {
    p->fillRect(r, VersQColor(c.Couleur));
    if (c.Hachuree) {
      p->setPen(Qt::black);
      for (int x = r.left() - r.height(); x < r.right(); x += 4) p->drawLine(x, r.bottom(), x + r.height(), r.top());
    }
    return;
  }
  if (c.Fond == FondCellulePeriode::FondSkinListe) p->fillRect(r, VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
  if (c.Coche && !CocheCroixRouge.isNull())
    p->drawImage(QPoint(r.left() + (r.width() - CocheCroixRouge.width()) / 2,
                        r.top() + (r.height() - CocheCroixRouge.height()) / 2),
                 CocheCroixRouge);
  if (c.Texte.empty()) return;
  if (c.TexteRouge) p->setPen(VersQColor(fpeRouge));
  DessinerTexteCelluleSansFond(*p, rect, 2, 0, fpeQ(c.Texte), fpeFormat | (c.ADroite ? DT_RIGHT : 0));
}

// Passes the list's selected rows to the model, then refreshes, which selects the model's rows in
// the list again. Its caller tests Remplissage first; without that test, a selection event raised
// by this filling would lead back here.
void TFichePeriodes::SelectionListe(std::int32_t rang) {
  const TBVSkinListe* l = Rangs[static_cast<std::size_t>(rang - 1)].Liste;
  std::vector<std::int32_t> positions;
  for (int i = 0; i < l->NombreLignesSelectionnees(); ++i)
    positions.push_back(static_cast<std::int32_t>(l->LigneSelectionnee(i)));
  ModelePage->SelectionListe(rang, positions);
  ActualiserControles();
}

void TFichePeriodes::RemplirCombo(std::int32_t rang) {
  TBVbsSkinComboBox* combo = Rangs[static_cast<std::size_t>(rang - 1)].Combo;
  const TRangPeriodes& r = ModelePage->Rang(rang);
  combo->Vider();
  for (const std::uint8_t g : r.Genres) combo->addItem(fpeQ(TModelePagePeriodes::NomGenre(g)), g);
  combo->setCurrentIndex(r.Choix);
}

// The row count is set before the selection, since the rows to select must exist. Setting the sort
// column and the selection can raise the list's events, so this belongs inside
// ActualiserControles, where Remplissage is set.
void TFichePeriodes::RemplirListe(std::int32_t rang) {
  TBVSkinListe* l = Rangs[static_cast<std::size_t>(rang - 1)].Liste;
  const TRangPeriodes& r = ModelePage->Rang(rang);
  l->SetRowCount(1 + static_cast<int>(ModelePage->Lignes(rang).size()));
  // The stored column number becomes the digit text that the sort handler reads back: 3 is written
  // as "3".
  l->SetColonneTri(1, std::to_string(ModelePage->Regles.Parametres.Periodes.ColonnesTriPeriodes[static_cast<std::size_t>(rang - 1)]));
  l->SetZoKOptions(r.ModificationCellules ? AvecMultiSelec | AvecSuppression | AvecModification
                                          : AvecMultiSelec | AvecSuppression);
  l->ViderSelection();
  for (const std::int32_t p : r.LignesSelectionnees) l->SelectionnerLigne(p);
  l->Invalidate();
}

void TFichePeriodes::RemplirDomaine(std::int32_t rang) {
  TCustomDomaine& d = *Rangs[static_cast<std::size_t>(rang - 1)].Domaine;
  const TRangPeriodes& r = ModelePage->Rang(rang);
  // A first day of zero or less means no date to apply, and a last day before the first is
  // skipped; the domain then keeps the dates it had.
  if (r.PremierJour > 0) {
    d.SetPremierJourDate(r.PremierJour);
    if (r.DernierJour >= r.PremierJour) d.SetDernierJourDate(r.DernierJour);
  }
  d.SetDomaineFeries(r.Feriees);
  d.SetDomainePeriodes(r.DebutsPeriodes);
  // The model lists the inert weeks while the domain wants the active ones, so they are taken away
  // from the whole year: with weeks 1 to 3 inert, the rest stays active. DefinirActivation below
  // is separate and concerns the control as a whole.
  d.SetDomaineActif(TypeDomaineHebdomadaire::AnneeEntiere() - r.Inertes);
  d.SetDomaineSelection(r.Selection);
  DefinirActivation(&d, r.DomaineActif);
  d.Invalidate();
}

void TFichePeriodes::ActualiserControles() {
  // Puts back the previous value rather than false, so a refresh nested in another does not lower
  // the flag too early, and does so even when an exception leaves the method.
  struct TGardeRemplissage {
    bool& Drapeau;
    const bool Avant;
    explicit TGardeRemplissage(bool& d) : Drapeau(d), Avant(d) { Drapeau = true; }
    ~TGardeRemplissage() { Drapeau = Avant; }
  } garde(Remplissage);
  TModelePagePeriodes& m = *ModelePage;
  PanelBoutonsCommentairesPeriodes->setVisible(m.PanneauCommentairesVisible);
  PanelCalendriersEtBoutons->setVisible(m.PanneauCalendriersVisible);
  BtnDeuxiemeCalendrier->setVisible(m.DeuxiemeCalendrierVisible);
  BtnDeuxiemeCalendrier->SetEnabled(m.DeuxiemeCalendrierActif);
  BtnReunionPeriodes->setVisible(m.ReunionVisible);
  BtnReunionPeriodes->SetEnabled(m.ReunionActive);
  for (std::int32_t rang = 1; rang <= 2; ++rang) {
    TControlesRang& c = Rangs[static_cast<std::size_t>(rang - 1)];
    const TRangPeriodes& r = m.Rang(rang);
    c.Panel->setVisible(r.Visible);
    c.Supprimer->setVisible(r.SupprimerVisible);
    c.Nom->setVisible(r.NomVisible);
    c.Nom->setText(fpeQ(r.Nom));
    RemplirCombo(rang);
    c.Liste->setVisible(r.ListeVisible);
    // The message and the list exclude each other, which lets Disposer give them the same
    // rectangle.
    c.TypePasChoisi->setVisible(!r.ListeVisible);
    RemplirListe(rang);
    RemplirDomaine(rang);
  }
  // The layout comes last because it depends on what was just refreshed: the second rank's
  // visibility, the button bar's, and the width the list needs.
  Disposer();
}

// Places the controls from the page's size and the model's flags. It changes no data, so it can be
// called again at will once the controls exist.
void TFichePeriodes::Disposer() {
  const int l = width(), h = height();
  PanelTitrePeriodes->setGeometry(0, 0, l, fpeTitre);
  PanelBoutonsCommentairesPeriodes->setGeometry(0, fpeTitre + Marge, l, fpeBouton + 2 * Marge);
  // PanelBoutonsCommentairesPeriodesPreResize: the two buttons 5 pixels from the edges.
  BtnPremierCalendrier->move(Marge, Marge);
  ButtonAideQuand->move(l - Marge - ButtonAideQuand->width(), Marge);
  // The calendars start at the same height as the panel of the first buttons; the model's two
  // visibility flags decide which of them is seen.
  const int haut = fpeTitre + Marge, hauteur = std::max(0, h - haut);
  PanelCalendriersEtBoutons->setGeometry(0, haut, l, hauteur);
  TModelePagePeriodes& m = *ModelePage;
  const bool deux = m.Rang(2).Visible, boutons = m.ReunionVisible;
  // The button bar takes its share only when shown. Without it, a page 500 high leaves 471 pixels
  // under the title; two ranks with a gap of 5 get 233 each, the second starting at 238, and a
  // single rank gets all 471.
  int reste = hauteur - (boutons ? HauteurBoutons + Marge : 0);
  const int hauteurRang = deux ? (reste - Marge) / 2 : reste;
  int y = 0;
  for (std::int32_t rang = 1; rang <= 2; ++rang) {
    TControlesRang& c = Rangs[static_cast<std::size_t>(rang - 1)];
    c.Panel->setGeometry(0, y, l, std::max(0, hauteurRang));
    c.Titre->setGeometry(0, 0, l, HauteurTitreRang);
    c.Supprimer->move(l - 4 - c.Supprimer->width(), 2);
    c.Domaine->setGeometry(0, HauteurTitreRang, l, HauteurDomaine);
    const int hauteurListe = std::max(0, hauteurRang - HauteurTitreRang - HauteurDomaine - Marge);
    // The list is no wider than its columns need, and is cut to the page's width when they need
    // more.
    const int largeurListe = std::min(l, c.Liste->LargeurNecessaire());
    c.Liste->setGeometry(0, HauteurTitreRang + HauteurDomaine + Marge, largeurListe, hauteurListe);
    c.TypePasChoisi->setGeometry(c.Liste->geometry());
    y += hauteurRang + Marge;
  }
  PanelBoutonsCalendriers->setGeometry(0, hauteur - HauteurBoutons, l, HauteurBoutons);
  BtnReunionPeriodes->move(0, (HauteurBoutons - fpeBouton) / 2);
  BtnDeuxiemeCalendrier->move(BtnReunionPeriodes->geometry().right() + 1 + 4, (HauteurBoutons - fpeBouton) / 2);
}

void TFichePeriodes::resizeEvent(QResizeEvent* e) {
  // Disposer uses all the controls, yet the resize in the constructor comes before they exist.
  // This works because Qt holds back the resize event of a widget that is not yet visible.
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFichePeriodes::RafraichirFenetreParametres() {
  // The page may sit several levels below the window, so the parents are climbed until the first
  // one of the right type. Outside a parameters window nothing happens.
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* fenetre = dynamic_cast<TFicheParametresPrincipale*>(w)) {
      fenetre->RafraichirCategories();
      fenetre->update();
      return;
    }
}

void TFichePeriodes::AideQuand() {
  // The explanatory text in the application's text window.
  TBVTraductionEditeur editeur(nullptr, true);
  editeur.Initialiser();
  editeur.ChargerDepuisRessource("MficheQuandCreerDesPeriodes");
  // The editor is local and must live until Executer returns. With no current dialogue, nothing is
  // shown, and the dialogue's result is not used.
  if (TBVCustomBoiteDeDialogue* d = editeur.DialogueCourant()) (void)d->Executer();
}

}  // namespace brevanor
