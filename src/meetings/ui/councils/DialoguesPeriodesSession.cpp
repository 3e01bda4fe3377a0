/*
 * Builds and runs two modal dialogs, one to edit and choose a session period and one to choose a
 * closing date. Each entry function creates the dialog around its frame, sizes it to that frame,
 * runs it, and writes its output parameter only after validation. In the period dialog the frame
 * holds no data of its own: cells, selection and the OK button all follow the model, and each edit
 * or deletion goes to the model before the rows are rebuilt from it. The date dialog keeps its
 * answer in the calendar and one flag.
 */
#include "meetings/ui/councils/DialoguesPeriodesSession.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int dpsMarge = 5;

QString dpsTexte(const std::string& t) { return QString::fromStdString(t); }

TBVbsSkinData* dpsSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

// The right and bottom edges are computed as position plus size because QRect::right() is one
// less: x 10 and width 100 give 110, not 109.
TRectangleEcran dpsRectangle(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

}  // namespace

TFicheEditionPeriodesSession::TFicheEditionPeriodesSession(QWidget* parent)
    : TBVSkinFrame(parent), ListePeriodesSession(new TBVSkinListe(this)) {
  resize(300, 220);
  ListePeriodesSession->setGeometry(dpsMarge, dpsMarge, 300 - 2 * dpsMarge, 220 - 2 * dpsMarge);
}

// Rows are counted with the fixed ones: with one fixed row, row 1 is the first period and row 0
// gives 0. A row past the end also gives 0, so callers can pass unchecked rows.
std::uint32_t TFicheEditionPeriodesSession::PeriodeDeLigne(int ligne) const {
  const std::vector<std::uint32_t> periodes = Modele->Periodes();
  const int rang = ligne - ListePeriodesSession->FixedRows();
  return rang >= 0 && rang < static_cast<int>(periodes.size()) ? periodes[static_cast<std::size_t>(rang)] : 0;
}

// Must be called before Actualiser or PeriodeDeLigne, which use the model without testing it. The
// model is not owned and has to outlive the frame, since the list's callbacks reach it through
// this.
void TFicheEditionPeriodesSession::Configurer(TModeleEditionPeriodes* modele) {
  Modele = modele;
  TBVSkinListe& l = *ListePeriodesSession;
  const bool edition = Modele->EditionPermise();
  l.SetZoKOptions(edition ? (AvecCreation | AvecSuppression | AvecModification) : TZoKOptions{});
  // The fixed row exists only when editing is permitted: it is the creation row, and it shifts the
  // period rows down by one.
  l.SetFixedRows(edition ? 1 : 0);
  if (TZoKStringList* interne = l.ListeInterne()) {
    interne->SetDefaultRowHeight(18);
    interne->LibelleCreationCourt = interne->LibelleCreationLong = dpsTexte(TraduireOuCle("WinConstNouveau"));
  }
  l.SupprimerColonnes();
  l.AjouterColonne(
      "1", 235, {},
      [this](TZoKCustomList*, int c, int r, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        TBVSkinListe& liste = *ListePeriodesSession;
        // With editing, FixedRows is 1 and row 0 is the creation row. Without it the formula gives
        // -1 and the option is absent, so no row matches.
        const bool creation = r == liste.FixedRows() - 1 && (liste.ZoKOptions() & AvecCreation) != 0;
        const std::uint32_t periode = creation ? 0 : PeriodeDeLigne(r);
        // A new period has number 0 by nature, so 0 is refused only outside the creation row.
        if ((!creation && periode == 0) || liste.ListeInterne() == nullptr) return;
        QString texte = creation ? QString() : dpsTexte(Modele->Nom(periode));
        TypeToucheDeValidation touche = tvAucune;
        // The name goes to the model only when the cell editor accepts it; period 0 then asks for
        // a creation. The list is rebuilt in both cases, so a refused name does not stay
        // displayed.
        if (EditerCelluleTexte(liste.ListeInterne(), 0, c, r, 20, true, false, nullptr, touche, texte))
          (void)Modele->EditerNom(periode, texte.toStdString());
        Actualiser();
      },
      [this](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
        TBVSkinListe& liste = *ListePeriodesSession;
        const std::uint32_t periode = PeriodeDeLigne(r);
        if (periode == 0 || liste.ListeInterne() == nullptr || liste.ListeInterne()->Canevas() == nullptr) return;
        DessinerTexteCellule(*liste.ListeInterne()->Canevas(), rect, dpsMarge, 2, dpsTexte(Modele->Nom(periode)), 0);
      },
      [this](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
        TBVSkinListe& liste = *ListePeriodesSession;
        if (liste.ListeInterne() == nullptr || liste.ListeInterne()->Canevas() == nullptr) return;
        QPainter& p = *liste.ListeInterne()->Canevas();
        const QFont avant = p.font();
        QFont f = avant;
        f.setBold(true);
        p.setFont(f);
        DessinerTexteCellule(p, rect, dpsMarge, 2, dpsTexte(TraduireOuCle("WinConstNouveau")), DT_CENTER);
        // The canvas is shared with the other cells, so the bold font must not remain on it.
        p.setFont(avant);
      });
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurRequeteCreation = [this](QWidget*, TListCoord) { return Modele->EditionPermise(); };
  l.SurRequeteModification = [this](QWidget*, TListCoord) { return Modele->EditionPermise(); };
  l.SurRequeteSuppression = [this](QWidget*, TListCoord) { return Modele->EditionPermise(); };
  l.SurSelection = [this](QWidget*) {
    TBVSkinListe& liste = *ListePeriodesSession;
    // Selected rows are numbered from 1 without the fixed ones, while PeriodeDeLigne expects them
    // included. With one fixed row, selected row 1 becomes 1 + 1 - 1 = 1, the first period;
    // without a fixed row it becomes 0, also the first. An empty selection passes 0 to the model.
    Modele->Selectionner(liste.NombreLignesSelectionnees() > 0
                             ? PeriodeDeLigne(static_cast<int>(liste.LigneSelectionnee(1)) + liste.FixedRows() - 1)
                             : 0);
    if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) d->ActiverBouton(BVBOK, Modele->ValidationPossible());
  };
  l.SurSuppression = [this](QWidget*) {
    // The rows are rebuilt only if the model reports the deletion done.
    if (Modele->Supprimer(Modele->PeriodeChoisie())) Actualiser();
  };
  Actualiser();
}

void TFicheEditionPeriodesSession::Actualiser() {
  const std::vector<std::uint32_t> periodes = Modele->Periodes();
  TBVSkinListe& l = *ListePeriodesSession;
  l.InitialiserLignes(static_cast<int>(periodes.size()), 2, 0);
  l.ViderSelection();
  // The selection is found again by period number, not by position, because a creation or deletion
  // can move the rows. Index 0 is selected as row 1.
  for (std::size_t i = 0; i < periodes.size(); ++i)
    if (periodes[i] == Modele->PeriodeChoisie()) l.SelectionnerLigne(static_cast<int>(i) + 1);
  l.Invalidate();
  // The button is set here too, since an edit can change what the model allows without a click on
  // a row.
  if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) d->ActiverBouton(BVBOK, Modele->ValidationPossible());
}

bool ChoisirPeriodeSessionConseil(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t& periode) {
  // Declared before the dialog so that it is destroyed after it: the frame keeps a pointer to this
  // model.
  TModeleEditionPeriodes modele(base, &services);
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), dpsTexte(TraduireOuCle("FicPerCnsTitre")),
      &ClasseCadre<TFicheEditionPeriodesSession>, nullptr, dpsSkin()));
  auto* fiche = dynamic_cast<TFicheEditionPeriodesSession*>(d->Cadre());
  if (fiche == nullptr) return false;
  d->SetClientWidth(fiche->width());
  d->SetClientHeight(fiche->height());
  if (TBVbsSkinButton* b = d->Bouton(BVBOK)) b->SetCaption(dpsTexte(TraduireOuCle("FicPerCnsBtnValider")));
  if (TBVbsSkinButton* b = d->Bouton(BVBCancel)) b->SetCaption(dpsTexte(TraduireOuCle("FicPerCnsBtnFermer")));
  fiche->Configurer(&modele);
  // The model is asked again after OK, so a validation without a valid choice returns false and
  // leaves periode untouched.
  if (ResultatDuBouton(d.get(), d->Executer()) != mrOk || !modele.ValidationPossible()) return false;
  periode = modele.PeriodeChoisie();
  return true;
}

TFicheChoixDateClotureConseil::TFicheChoixDateClotureConseil(QWidget* parent)
    : TBVSkinFrame(parent), Calendrier(new TBVbsSkinMonthCalendar(this)), BtnAucuneDate(new TBVbsSkinButton(this)) {
  Calendrier->TodayDefault = false;
  Calendrier->setGeometry(dpsMarge, dpsMarge, 220, 170);
  BtnAucuneDate->SetCaption(dpsTexte(TraduireOuCle("FicChoixdateClotureConseilAucuneDate")));
  BtnAucuneDate->setGeometry(dpsMarge, 180, 220, 24);
  BtnAucuneDate->OnClick = [this](QWidget*) {
    // The flag is raised before OK is pressed in code, so the dialog ends as validated and the
    // caller can tell this from a calendar date.
    AucuneDate = true;
    if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) d->Bouton(BVBOK)->Cliquer();
  };
  resize(230, 210);
}

bool ChoisirDateClotureConseil(QPoint point, double& date, bool avecAucuneDate, double premiere, double derniere) {
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), dpsTexte(TraduireOuCle("FicChoixdateClotureConseilTitre")),
      &ClasseCadre<TFicheChoixDateClotureConseil>, nullptr, dpsSkin()));
  auto* fiche = dynamic_cast<TFicheChoixDateClotureConseil*>(d->Cadre());
  if (fiche == nullptr) return false;
  if (!avecAucuneDate) fiche->BtnAucuneDate->hide();
  d->SetClientWidth(fiche->width());
  // Without the no-date button the height is 210 - 30 = 180, exactly where that button starts; the
  // calendar ends at 175 and stays whole.
  d->SetClientHeight(avecAucuneDate ? fiche->height() : fiche->height() - 30);
  // A bound of 0 or less means none. Both bounds are set before the initial date.
  if (premiere > 0) fiche->Calendrier->SetDateMin(premiere);
  if (derniere > 0) fiche->Calendrier->SetDateMax(derniere);
  fiche->Calendrier->SetDate(date);
  QWidget* principale = FenetrePrincipaleKit();
  // With no main window a 1024 by 768 area at the origin stands in, and it also replaces the
  // screen area when there is no primary screen.
  const QRect zonePrincipale = principale != nullptr ? principale->frameGeometry() : QRect(0, 0, 1024, 768);
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const QRect zoneEcran = ecran != nullptr ? ecran->availableGeometry() : zonePrincipale;
  const auto [x, y] = PlacerDialogueDate(point.x(), point.y(), d->width(), d->height(), dpsRectangle(zonePrincipale),
                                         dpsRectangle(zoneEcran));
  // Placed only now because the position depends on the dialog's final width and height.
  d->move(x, y);
  if (TBVbsSkinButton* b = d->Bouton(BVBOK)) b->SetCaption(dpsTexte(TraduireOuCle("WinConstOK")));
  if (TBVbsSkinButton* b = d->Bouton(BVBCancel)) b->SetCaption(dpsTexte(TraduireOuCle("WinConstAnnuler")));
  if (ResultatDuBouton(d.get(), d->Executer()) != mrOk) return false;
  // Reached only on validation, so a cancelled dialog keeps the caller's date; 0 is written for no
  // date.
  date = fiche->AucuneDate ? 0 : fiche->Calendrier->Date();
  return true;
}

}  // namespace brevanor
