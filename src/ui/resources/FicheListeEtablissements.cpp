/*
 * Lets the user pick one establishment from a modal list and hands its number back to the caller.
 * ChoisirEtablissement creates the window and runs it; showing it places the controls and restores
 * the preselected row. The button and a modification request on a row both end in ChoisirEtFermer,
 * where the model records the choice before the window hides. The result is carried by two values,
 * ModalResult for how the window closed and Modele.Choisi for what was chosen.
 */
#include "ui/resources/FicheListeEtablissements.h"

#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

// Used for the title row and again in the window's height: the two must agree for the rows to fit.
constexpr int fleHauteurTitre = 20;

TBVbsSkinData* fleSkin() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

std::string fleTraduire(std::string_view cle) { return TraduireOuCle(cle); }

}  // namespace

TFicheListeEtablissement::TFicheListeEtablissement(TNetBase* base, QWidget* owner)
    : TBVSkinFormArrondie(owner), Modele(base) {}

TFicheListeEtablissement::~TFicheListeEtablissement() = default;

TFicheListeEtablissement* TFicheListeEtablissement::Creer(TNetBase* base, std::uint32_t preselection) {
  // FormCreate is reached through this registration and not called directly, so it must be made
  // before the window is created.
  EnregistrerConstructeurFenetreArrondie("TFicheListeEtablissement", [](TBVCustomFormArrondie* f) {
    if (auto* fiche = dynamic_cast<TFicheListeEtablissement*>(f)) fiche->FormCreate();
  });
  auto* f = CreerFenetreArrondie<TFicheListeEtablissement>(base);
  if (TBVbsSkinData* skin = fleSkin()) f->SetBVSkinData(skin);
  // Set on the finished window; FormShow reads it, which is why the row is selected at showing and
  // not in FormCreate.
  f->Modele.Preselection = preselection;
  return f;
}

void TFicheListeEtablissement::FormCreate() {
  setObjectName("FicheListeEtablissement");
  SetCaption(QStringLiteral("Liste des établissements"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  // 0 stands for no choice, and ChoisirEtablissement tests it after the window closes.
  Modele.Choisi = 0;

  ZOKListe = new TBVSkinListe(this);
  ZOKListe->setObjectName("ZOKListe");
  ZOKListe->SetScrollBars(ssVertical);
  ZOKListe->SetFixedCols(0);
  ZOKListe->SetZoKOptions(AvecModification);
  ZOKListe->ListeInterne()->Editable = true;
  ZOKListe->ListeInterne()->SetDefaultRowHeight(HauteurLigne);
  // One painter serves both columns, as the title is picked by the column number it receives.
  const TPeintreCellule titre = [](TZoKCustomList* l, int c, int, TListZoKDrawState, TRect& rect) {
    QPainter* p = l->Canevas();
    if (p == nullptr) return;
    QFont gras = l->font();
    gras.setBold(true);
    p->setFont(gras);
    p->setPen(Qt::black);
    DessinerTexteCellule(*p, rect, 2, 2, QString::fromStdString(TListeEtablissements::TitreColonne(c, &fleTraduire)),
                         DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  };
  const auto cellule = [this](int colonne) -> TPeintreCellule {
    return [this, colonne](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) {
      QPainter* p = l->Canevas();
      if (p == nullptr) return;
      DessinerTexteCellule(*p, rect, 2, 2,
                           QString::fromStdString(Modele.TexteCellule(colonne, r - l->FixedRows() + 1)),
                           DT_SINGLELINE | DT_NOPREFIX);
    };
  };
  ZOKListe->AjouterColonne("NumeroRNE", TListeEtablissements::LargeurNumeroRNE, {}, {}, cellule(0), {}, titre);
  ZOKListe->AjouterColonne("Nom", TListeEtablissements::LargeurNom, {}, {}, cellule(1), {}, titre);
  ZOKListe->SetRowCount(1 + Modele.NombreLignes());
  ZOKListe->SetFixedRows(1);
  ZOKListe->SetHauteurLigne(0, fleHauteurTitre);
  // The list asks nothing of its cells: a modification request on a row is the choice.
  ZOKListe->ListeInterne()->Editable = true;
  ZOKListe->SurSelection = [this](QWidget*) { ProtegerGestionnaire([this] { ZOKListeSurSelection(); }); };
  // The answer is false in all cases, so the request ends as a choice and not as an edit. ligne
  // can be captured by reference because the handler runs before this function returns.
  ZOKListe->SurRequeteModification = [this](QWidget*, TListCoord c) {
    const int ligne = c.Y - ZOKListe->FixedRows() + 1;
    ProtegerGestionnaire([&] { ZOKListeSurRequeteModification(ligne); });
    return false;
  };

  auto* panneau = new QWidget(this);
  panneau->setObjectName("PanelBoutons");
  const auto bouton = [panneau](const char* nom, const char* cle) {
    auto* b = new TBVbsSkinButton(panneau);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(QString::fromStdString(fleTraduire(cle)));
    b->resize(LargeurBouton, HauteurBouton);
    return b;
  };
  BtnAnnuler = bouton("BtnAnnuler", "FicListeEtablissementAnnuler");
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](QWidget*) {
    ModalResult = 2;
    hide();
  };
  BtnValider = bouton("BtnValider", "FicListeEtablissementValider");
  BtnValider->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { BtnValiderClick(); }); };
  BtnValider->SetEnabled(false);

  // The 8 pixels are the margins of 4 that Placer leaves on the left and right of the list.
  SetClientWidth(ZOKListe->LargeurNecessaire() + 8);
  // Room for 2 to 8 rows: a single establishment still gets the height of 2, and 20 get that of 8,
  // the rest being reached by the scroll bar.
  const int lignes = std::clamp(Modele.NombreLignes(), 2, 8);
  SetClientHeight(fleHauteurTitre + lignes * (HauteurLigne + 1) + 2 * TBVSkinListe::EpaisseurBordureListe() + 8 +
                  HauteurBoutons);
}

void TFicheListeEtablissement::Placer() {
  // A resize can arrive before FormCreate has made the controls.
  if (ZOKListe == nullptr) return;
  const QRect zone = contentsRect();
  // QRect::bottom() is the last row of pixels inside the rectangle, hence the 1 added to get the
  // edge.
  const int basListe = zone.bottom() + 1 - HauteurBoutons;
  ZOKListe->setGeometry(zone.left() + 4, zone.top() + 4, zone.width() - 8, std::max(0, basListe - zone.top() - 4));
  QWidget* panneau = BtnValider->parentWidget();
  panneau->setGeometry(zone.left(), basListe, zone.width(), HauteurBoutons);
  int droite = panneau->width() - 4;
  // Laid out from the right, so Cancel is outermost. In a panel 300 wide with buttons of 80, they
  // would start at 216 and 132.
  for (TBVbsSkinButton* b : {BtnAnnuler, BtnValider}) {
    droite -= b->width();
    b->move(droite, (HauteurBoutons - HauteurBouton) / 2);
    droite -= 4;
  }
}

void TFicheListeEtablissement::FormShow() {
  BtnValider->SetEnabled(Modele.ValiderActifALOuverture());
  if (const int ligne = Modele.LignePreselectionnee(); ligne > 0) {
    ZOKListe->ViderSelection();
    ZOKListe->SelectionnerLigne(ligne);
  }
}

void TFicheListeEtablissement::ZOKListeSurSelection() { BtnValider->SetEnabled(true); }

void TFicheListeEtablissement::ChoisirEtFermer(int ligne) {
  // A line the model refuses leaves the window open, with no result set.
  if (!Modele.Choisir(ligne)) return;
  ModalResult = 1;
  hide();
}

void TFicheListeEtablissement::BtnValiderClick() {
  ChoisirEtFermer(ZOKListe->NombreLignesSelectionnees() > 0 ? static_cast<int>(ZOKListe->LigneSelectionnee(1)) : 0);
}

void TFicheListeEtablissement::ZOKListeSurRequeteModification(int ligne) { ChoisirEtFermer(ligne); }

void TFicheListeEtablissement::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // A spontaneous event comes from the window system, for instance when a minimised window is
  // restored. Running FormShow again would put the preselection back over the row the user has
  // since selected.
  if (e->spontaneous()) return;
  Placer();
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheListeEtablissement::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Placer();
}

// etablissement serves both ways: it gives the row to preselect and receives the choice. It keeps
// its value when the function returns false.
bool ChoisirEtablissement(TNetBase* base, std::uint32_t& etablissement, const QString& caption) {
  std::unique_ptr<TFicheListeEtablissement> f(TFicheListeEtablissement::Creer(base, etablissement));
  if (!caption.isEmpty()) f->SetCaption(caption);
  if (f->Executer() != 1 || f->Modele.Choisi == 0) return false;
  etablissement = f->Modele.Choisi;
  return true;
}

}  // namespace brevanor
