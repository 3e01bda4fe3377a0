/*
 * Prints the class service summary turned on its side and runs the dialog that offers it. The
 * summary's Colonnes() become printed lines and its Lignes(), the classes, become groups of
 * printed columns, so the two names read crosswise here. The dialog builds the summary once, at
 * creation; each run then measures on the report, works out how many duration kinds fit across a
 * page, lays the lines out and prints them. Since groups differ in width from class to class, the
 * drawing code finds the class of a column by walking through the slice.
 */
#include "forecast/servicedisplays/FicheImpPreparationRecapitulatifServiceClasse.h"

#include <algorithm>
#include <cmath>

#include "forecast/servicedisplays/models/AffichageRecapitulatif.h"
#include "forecast/windows/FicheImpServicesClassesPrev.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

constexpr std::uint8_t firQuatre = BordureHaut | BordureDroite | BordureBas | BordureGauche;
// One key for both directions: FormShow reads it and EcrireSac writes it.
constexpr const char* firOption = "AvecServiceInactif";

QString firTraduire(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// ---- Printable

BV_DEFINIR_CLASSE(TImprimableRecapitulatif, TImprimableOldListe)

void TImprimableRecapitulatif::DefinirColonnes() {
  const auto colonne = [this](std::int32_t k, std::int32_t largeur) {
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t, bool titre, bool, const TRect& r, TCanevasImp& c) {
          // Title cells draw nothing: the headings are ordinary lines of the layout, because they
          // change with each slice of classes.
          if (!titre) Cellule(k, r, c);
        },
        std::max(1, largeur));
  };
  colonne(1, LargeurPremiere);
  // Three kind columns are assumed while measuring, before the layout has given the real number.
  const std::int32_t k = Mise != nullptr ? Mise->ColonnesParPage : 3;
  for (std::int32_t i = 0; i < k; ++i) colonne(2 + i, LargeurGenre);
}

// Draws one cell of the current line. Column 1 holds the subject; from column 2 on, the cell
// belongs to a class and a kind that have to be looked up.
void TImprimableRecapitulatif::Cellule(std::int32_t colonne, const TRect& cellule, TCanevasImp& c) {
  if (Mise == nullptr || Recapitulatif == nullptr || Courante < 1 ||
      static_cast<std::size_t>(Courante) > Mise->Lignes.size())
    return;
  const TLigneImpRecapitulatif& l = Mise->Lignes[static_cast<std::size_t>(Courante) - 1];
  if (l.Genre == TGenreLigneImpRecapitulatif::Blanche || l.Tranche >= Mise->Tranches.size()) return;
  const TRecapitulatifServicesClasses& r = *Recapitulatif;
  if (colonne == 1) {
    switch (l.Genre) {
      case TGenreLigneImpRecapitulatif::Titre:
        // No bottom border here and no top border on the kinds line below, so the two cells read
        // as one box.
        DessinerCellule(c, cellule, true, clBlack, StyleGras, clSilver, BordureHaut | BordureGauche | BordureDroite,
                        DT_VCENTER, TraduireOuCle("FicAffPreparationRecapitulatifServiceClasseTitreListe"));
        return;
      case TGenreLigneImpRecapitulatif::Genres:
        DessinerCellule(c, cellule, true, clBlack, StyleGras, clSilver, BordureBas | BordureGauche | BordureDroite,
                        DT_VCENTER, "");
        return;
      default: {
        // The index is used unchecked: it is valid because the layout was built with this same
        // summary's number of subjects.
        const TColonneRecapitulatif& m = r.Colonnes()[l.Matiere];
        const std::string marque = TRecapitulatifServicesClasses::MarqueModalite(m.Modalite);
        DessinerCellule(c, cellule, true, clBlack, 0, clWhite, firQuatre, DT_VCENTER, r.CodeMatiereColonne(l.Matiere));
        // Drawn over the same cell, against its right side, so the code stays on the left; the
        // added space keeps the mark off the border.
        if (!marque.empty()) DessinerTexte(c, cellule, "", false, DT_RIGHT | DT_VCENTER, marque + " ");
        return;
      }
    }
  }
  // The kind column: find its class in the slice.
  const auto [premiere, nombre] = Mise->Tranches[l.Tranche];
  // x is the first column of the class being tried. With classes of 3 and 2 kinds, column 6 is
  // past the first group (2 to 4), so x moves to 5; there 6 - 5 = 1 picks the second kind, the
  // last of its group.
  std::int32_t x = 2;
  // A column beyond the slice's last group runs out of the loop and draws nothing.
  for (std::size_t k = premiere; k < premiere + nombre && k < r.Lignes().size(); ++k) {
    const std::vector<std::int8_t> genres = GenresImprimesDeClasse(r.Lignes()[k].Genres);
    const std::int32_t n = static_cast<std::int32_t>(genres.size());
    if (colonne >= x + n) {
      x += n;
      continue;
    }
    const std::int8_t genre = genres[static_cast<std::size_t>(colonne - x)];
    const bool premiereDuGroupe = colonne == x, derniereDuGroupe = colonne == x + n - 1;
    const std::uint8_t cotes = (premiereDuGroupe ? BordureGauche : 0) | (derniereDuGroupe ? BordureDroite : 0);
    if (l.Genre == TGenreLigneImpRecapitulatif::Titre) {
      // The class name is drawn from the first column of its group and stretched over the others,
      // which therefore must not draw.
      if (!premiereDuGroupe) return;
      TRect etendue = cellule;
      EtendueColonnes(etendue, x, x + n - 1);
      DessinerCellule(c, etendue, true, clBlack, StyleGras, clSilver, firQuatre, DT_CENTER | DT_VCENTER,
                      r.NomClasseLigne(k));
      return;
    }
    if (l.Genre == TGenreLigneImpRecapitulatif::Genres) {
      // A negative kind marks a column without a duration kind: it keeps its frame but has no
      // heading, and no duration below.
      DessinerCellule(c, cellule, true, clBlack, 0, clWhite, cotes | BordureHaut | BordureBas, DT_CENTER | DT_VCENTER,
                      genre < 0 ? std::string() : TraduireOuCle(TAffichageRecapitulatif::CleGenre(static_cast<std::uint8_t>(genre))));
      return;
    }
    // Null means the class has no entry for this subject; the cell is still framed, with no text.
    const TCelluleRecapitulatif* s = r.Cellule(l.Matiere, k);
    std::string texte;
    // Durations of a switched-off service appear only if the option asks for them, and then in
    // grey.
    if (s != nullptr && genre >= 0 && (s->Active || AvecServiceInactif))
      texte = r.TexteDuree(*s, static_cast<std::uint8_t>(genre));
    // Courante counts from 1, so used as an index it already names the next line. The group is
    // closed after the last subject, or when the next line is not a subject, which means the chunk
    // ends here.
    const bool fin = l.Matiere + 1 == r.Colonnes().size() ||
                     (static_cast<std::size_t>(Courante) < Mise->Lignes.size() &&
                      Mise->Lignes[static_cast<std::size_t>(Courante)].Genre != TGenreLigneImpRecapitulatif::Matiere);
    DessinerCellule(c, cellule, true, s != nullptr && !s->Active ? clGray : clBlack, genre == 0 ? StyleGras : 0, clWhite,
                    cotes | (fin ? BordureBas : 0), DT_CENTER | DT_VCENTER, texte);
    return;
  }
}

bool ImprimerRecapitulatif(const TRecapitulatifServicesClasses& recapitulatif, bool avecServiceInactif,
                           TRapportOldListeZOK& rapport, TImprimableRecapitulatif& imprimable, bool apercu) {
  // Resets the borrowed pointers on every way out: the layout dies with this function and the
  // summary belongs to the caller.
  struct TOubli {
    TImprimableRecapitulatif& I;
    ~TOubli() {
      I.Mise = nullptr;
      I.Recapitulatif = nullptr;
    }
  } oubli{imprimable};
  if (recapitulatif.Colonnes().empty() || recapitulatif.Lignes().empty()) return false;
  imprimable.Recapitulatif = &recapitulatif;
  imprimable.AvecServiceInactif = avecServiceInactif;
  // Without a layout, DefinirColonnes uses its provisional column count for the measuring pass.
  imprimable.Mise = nullptr;
  // No header line is reserved, since the layout supplies the headings itself.
  imprimable.GetOptionsOldListe().NombreLignesEnTete = 0;
  rapport.PreparerMesure();
  rapport.CalculerEspaceColonnes();
  // The kind column is as wide as "  99H99  ", the first one four times that; K of them a page.
  const std::int32_t genre = std::max<std::int32_t>(1, rapport.LargeurTexteCible("  99H99  "));
  const std::int32_t utile = static_cast<std::int32_t>(std::lround(imprimable.LargeurImprimable() * 10));
  const int k = ColonnesGenresParPage(utile, genre);
  // At least 3 lines, enough for the two heading lines and one subject.
  const std::size_t parPage = static_cast<std::size_t>(std::max(3, imprimable.GetOptionsOldListe().NombreLignesParPage));
  // Text widths and lines per page have been read by now; nothing below measures any more.
  rapport.LibererMesure();
  imprimable.LargeurGenre = genre;
  // The first column gets four kind widths if at least three remain for the kinds, otherwise what
  // is left after three. With a kind of 120, a page of 1900 gives 480; a page of 800 leaves only
  // 320, under 360, so it gets 800 - 360 = 440. The floor of 1 covers very narrow pages.
  imprimable.LargeurPremiere = utile - 4 * genre >= 3 * genre ? 4 * genre : std::max(1, utile - 3 * genre);
  std::vector<std::uint8_t> genres;
  // One entry per class in the order of Lignes(), so the slices of the layout can be used directly
  // as indexes into it when drawing.
  for (const TLigneRecapitulatif& l : recapitulatif.Lignes()) genres.push_back(l.Genres);
  const TImpressionRecapitulatif mise = MettreEnPageRecapitulatif(genres, recapitulatif.Colonnes().size(), k, parPage);
  imprimable.Mise = &mise;
  // Second pass: the columns now take the measured widths and the layout's column count.
  rapport.CalculerEspaceColonnes();
  return rapport.ImprimerLignes(static_cast<std::int32_t>(mise.Lignes.size()), apercu);
}

// ---- Dialog

TFicheImpPreparationRecapitulatifServiceClasse::TFicheImpPreparationRecapitulatifServiceClasse(
    TNetBase* base, const TEnvironnementImpressionListes& impression, QWidget* owner)
    : TFicheImpQuotidienne(impression, owner) {
  // Built for the level the session holds at creation, then reused by every run of this dialog.
  // Without a base it stays null, and Executer refuses to run.
  if (base != nullptr)
    Donnees = std::make_unique<TRecapitulatifServicesClasses>(base, SessionPrevision(base).NiveauPreparation);
  // Only missing subjects raise the message here; a summary without classes is caught by
  // ImprimerRecapitulatif, which returns false.
  if (!Donnees || Donnees->Colonnes().empty())
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpPreparationRecapitulatifServiceClasse::~TFicheImpPreparationRecapitulatifServiceClasse() {
  BVSkinFormImpressionClose();
}

TFicheImpPreparationRecapitulatifServiceClasse* TFicheImpPreparationRecapitulatifServiceClasse::Creer(
    TNetBase* base, const TEnvironnementImpressionListes& impression) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpPreparationRecapitulatifServiceClasse,
                                         &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpPreparationRecapitulatifServiceClasse>(base, impression);
}

void TFicheImpPreparationRecapitulatifServiceClasse::FormShow() {
  // The report and controls are built on the first show only; a second pass would duplicate them.
  if (Affiche) return;
  Affiche = true;
  RapportColonnes = &CreerRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableRecapitulatif>(*RapportColonnes);
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpPreparationRecapitulatifServiceClasseTitrePage");
  RapportColonnes->LireOptions(Sac());
  // Switched-off services are printed unless the bag says otherwise. Read before the check box is
  // created, which takes its first state from it.
  AvecServiceInactif = Sac().LireBooleen(firOption, true);
  resize(560, 440);
  SetCaption(firTraduire("FicImpPreparationRecapitulatifServiceClasseTitreFenetre"));
  const TPanneauOptionsServices panneau = CreerPanneauOptionsServices(0, 44);
  // This print has no layout choices, so that part of the shared panel is hidden and the contents
  // move up into its place.
  panneau.Disposition->hide();
  panneau.Contenu->move(0, 0);
  CBServiceInactif = CaseOptionServices(panneau.Contenu, "CBServiceInactif",
                                        firTraduire("FicImpPreparationRecapitulatifServiceClasseServiceInactif"),
                                        AvecServiceInactif, 18);
  panneau.Options->setGeometry(8, 8, 500, 60);
  QRVCLImprimante1->PlacerDansOptions(panneau.Options);
  QRVCLImprimante1->Options_Affichage = true;
  MontrerPanneau();
}

// The report passed in is ignored: the run uses the column report made by FormShow, hence the null
// checks for a dialog not yet shown. Button 1 asks for the preview.
bool TFicheImpPreparationRecapitulatifServiceClasse::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || !Donnees) return false;
  return ImprimerRecapitulatif(*Donnees, AvecServiceInactif, *RapportColonnes, *ImprimableCourant, bouton == 1);
}

void TFicheImpPreparationRecapitulatifServiceClasse::EcrireSac(TProprietes& sac) {
  sac.Ajouter(firOption, ValeurPropBooleen(AvecServiceInactif ? 1 : 0));
}

void EnregistrerFicheImpPreparationRecapitulatifServiceClasse(std::function<TNetBase*()> base) {
  // The base is fetched when a dialog is created rather than at registration; an empty function
  // gives a null base and so a dialog with nothing to print.
  EnregistrerClasseFiche(ClasseFicheImpPreparationRecapitulatifServiceClasse, [base]() -> QWidget* {
    return TFicheImpPreparationRecapitulatifServiceClasse::Creer(base ? base() : nullptr, EnvironnementImpressionProgramme());
  });
}

void RetirerFicheImpPreparationRecapitulatifServiceClasse() {
  RetirerClasseFiche(ClasseFicheImpPreparationRecapitulatifServiceClasse);
}

}  // namespace brevanor
