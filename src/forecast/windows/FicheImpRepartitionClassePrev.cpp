/*
 * Prints a table of headcounts with one column per MEF, cut into blocks when the MEF do not all
 * fit across the page. FormShow creates the report and its printable and tells the latter how many
 * MEF exist; Executer builds the lines with the block width and page height of the run. During
 * printing the report moves the printable to a line with AllerALigne, and the column callbacks
 * draw that line through Dessiner. The block width must come out the same when columns are defined
 * and when lines are built, so both call ColonnesParBloc.
 */
#include "forecast/windows/FicheImpRepartitionClassePrev.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableRepartitionClassesPrev, TImprimableOldListe)

namespace {

using GR = TGenreLigneRepartitionImp;
constexpr std::uint8_t rcpTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;

}  // namespace

// Computed afresh from the printable width and wished font size at each call, so a change of
// either in the panel is followed without any stored value to refresh.
std::size_t TImprimableRepartitionClassesPrev::ColonnesParBloc() const {
  return ColonnesParBlocRepartition(LargeurImprimable(), static_cast<double>(GetOptionsOldListe().Police.TailleSouhaitee));
}

void TImprimableRepartitionClassesPrev::DefinirColonnes() {
  const auto w = static_cast<std::int32_t>(
      LargeurColonneRepartition(static_cast<double>(GetOptionsOldListe().Police.TailleSouhaitee)));
  const std::size_t colonnes = std::min(ColonnesParBloc(), NombreMEF);
  // The bound is inclusive because column 0 holds the row labels. With 3 MEF and room for 5,
  // colonnes is 3 and four columns are added, 0 to 3, all of width w.
  for (std::size_t i = 0; i <= colonnes; ++i)
    AjouterColonneDessin([this, i](TImprimableOldListe&, std::int32_t, bool titre, bool, const TRect& r,
                                   TCanevasImp& c) {
      // Title rows are left undrawn: the codes heading each block are ordinary lines of the Codes
      // kind.
      if (!titre) Dessiner(i, r, c);
    },
                         w);
}

// Line numbers start at 1, so n = 1 selects Lignes[0]; 0 or a number past the end selects nothing
// and Dessiner then draws nothing. The pointer goes into the vector and is valid only until Lignes
// is changed.
void TImprimableRepartitionClassesPrev::AllerALigne(std::int32_t n) {
  Courante = n >= 1 && n <= static_cast<std::int32_t>(Lignes.size()) ? &Lignes[static_cast<std::size_t>(n - 1)]
                                                                      : nullptr;
}

void TImprimableRepartitionClassesPrev::Dessiner(std::size_t colonne, const TRect& r, TCanevasImp& c) {
  // Padding lines take up a row of the page but get neither fill nor border.
  if (Courante == nullptr || Courante->Genre == GR::Bourrage) return;
  const TLigneRepartitionImp& l = *Courante;
  // Navy stands in when no palette has been set.
  const TColor total = Couleurs.EstVide() ? clNavy : Couleurs.Sombre;
  const std::uint32_t une = DT_VCENTER | DT_SINGLELINE;
  if (colonne == 0) {
    // The corner cell above the labels is drawn without text.
    if (l.Genre == GR::Codes)
      DessinerCellule(c, r, true, clBlack, 0, clSilver, rcpTous, une, "");
    else if (l.Genre == GR::Total)
      DessinerCellule(c, r, true, clWhite, StyleGras, total, rcpTous, une, l.Libelle);
    else
      DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, rcpTous, une, l.Libelle);
    return;
  }
  // A column past the block's MEF stays blank.
  if (colonne > l.Valeurs.size()) return;
  // Column 0 returned above, so column 1 reads Valeurs[0]. In a last block of 2 values, column 2
  // reads Valeurs[1] and column 3 has already returned.
  const std::string& v = l.Valeurs[colonne - 1];
  if (l.Genre == GR::Codes)
    DessinerCellule(c, r, true, clBlack, 0, clSilver, rcpTous, DT_CENTER | une, v);
  else if (l.Genre == GR::Total)
    DessinerCellule(c, r, true, clWhite, StyleGras, total, rcpTous, DT_RIGHT | une, v);
  else
    DessinerCellule(c, r, true, clBlack, 0, clWhite, rcpTous, DT_RIGHT | une, v);
}

// The MEF list is built once here with an empty selection and the "all" choice; the no-data test,
// the column count and each run use this same list.
TFicheImpRepartitionClassePrev::TFicheImpRepartitionClassePrev(TNetBase* base,
                                                               const TEnvironnementImpressionListes& impression,
                                                               QWidget* owner)
    : TFicheImpQuotidienne(impression, owner), Base(base),
      Mefs(std::make_unique<TMefsClassesPrev>(base, std::vector<std::uint32_t>{}, MefsClassesPrevTous)) {
  if (Mefs->NombreLignes() == 0) MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

// Called here and not left to the base destructor: at this point Mefs still exists and virtual
// calls still reach this class.
TFicheImpRepartitionClassePrev::~TFicheImpRepartitionClassePrev() { BVSkinFormImpressionClose(); }

TFicheImpRepartitionClassePrev* TFicheImpRepartitionClassePrev::Creer(TNetBase* base,
                                                                     const TEnvironnementImpressionListes& impression) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpRepartitionClassePrev, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpRepartitionClassePrev>(base, impression);
}

void TFicheImpRepartitionClassePrev::FormShow() {
  if (Affiche) return;
  Affiche = true;
  resize(553, 390);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpRepartitionClassePrevImpression")));
  RapportColonnes = &CreerRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableRepartitionClassesPrev>(*RapportColonnes);
  ImprimableCourant->Couleurs = JeuCouleursPredefini(0);
  // DefinirColonnes caps its columns with this count; left at 0, only the label column would be
  // added.
  ImprimableCourant->NombreMEF = Mefs->NombreLignes();
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpRepartitionClassePrevTitre");
  RapportColonnes->LireOptions(Sac());
  MontrerPanneau();
}

bool TFicheImpRepartitionClassePrev::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr) return false;
  TImprimableRepartitionClassesPrev& imp = *ImprimableCourant;
  struct TGarde {
    TImprimableRepartitionClassesPrev& Imprimable;
    ~TGarde() { Imprimable.Lignes.clear(); }
  } garde{imp};
  // No heading lines are reserved, since each block carries its own codes line.
  RapportColonnes->GetOptionsOldListe().NombreLignesEnTete = 0;
  RapportColonnes->CalculerEspaceColonnes();
  // At least 1, so that the line builder never receives a page of zero or negative height.
  const auto lignesParPage =
      static_cast<std::size_t>(std::max(1, RapportColonnes->GetOptionsOldListe().NombreLignesParPage));
  imp.Lignes = LignesRepartitionClassesPrev(Base, *Mefs, imp.ColonnesParBloc(), lignesParPage);
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(imp.Lignes.size()), bouton == 1);
}

}  // namespace brevanor
