/*
 * Prints the alignment list on show and runs the dialog that sets the print options. The dialog
 * loads its options from its property bag; a run turns the displayed list's grid into print data
 * and passes it to ImprimerAlignement. That function works in two passes: it measures on the
 * report, lays the lines out with those measures, then hands the layout to the printable and
 * prints. AllerALigne sets the current line, counted from 1, and the column callbacks draw
 * whatever that line holds. The printable only borrows the layout and the class names, so both
 * pointers are reset when the run ends.
 */
#include "forecast/servicedisplays/FicheImpPreparationAlignement.h"

#include <algorithm>
#include <cmath>

#include "forecast/servicedisplays/models/ListeAlignement.h"
#include "forecast/windows/FicheImpServicesClassesPrev.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionUnites.h"
#include "ui/kit/ApplicationKit.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

constexpr std::uint8_t fiaQuatre = BordureHaut | BordureDroite | BordureBas | BordureGauche;

// Pairs a bag key with the option member it stores, so reading and writing walk one table and
// cannot drift apart.
struct TOptionBooleenne {
  const char* Nom;
  bool TOptionsImpAlignement::*Champ;
};
// The strings are the keys of saved settings: renaming one would orphan the value already stored
// under the old name.
constexpr TOptionBooleenne fiaOptions[] = {
    {"AvecNomProfesseur", &TOptionsImpAlignement::AvecNomProfesseur},
    {"AvecVolumeHoraire", &TOptionsImpAlignement::AvecVolumeHoraire},
    {"AvecHeuresEffReduit", &TOptionsImpAlignement::AvecHeuresEffReduit},
    {"AvecHeuresEffDedoublement", &TOptionsImpAlignement::AvecHeuresEffDedoublement},
};

QString fiaTraduire(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// Hands out the static pointer by reference, so a display announces itself by assigning to it. The
// pointer owns nothing: it must be set back to null before the list it names is destroyed, since
// the dialog dereferences it at opening and at each run.
TListeAlignement*& ListeAlignementAffichee() {
  static TListeAlignement* liste = nullptr;
  return liste;
}

TOptionsImpAlignement LireOptionsImpAlignement(const TProprietes& sac) {
  TOptionsImpAlignement o;
  // The member's value in the fresh struct serves as the fallback, so the defaults are kept in
  // TOptionsImpAlignement alone.
  for (const TOptionBooleenne& b : fiaOptions) o.*b.Champ = sac.LireBooleen(b.Nom, o.*b.Champ);
  // Limits a stored value to what the dialog can show: 0 becomes 1 and 25 becomes 10. FormShow
  // relies on this range when it turns the number into an index of its ten-entry box.
  o.NombreMaxClassesParPage = std::clamp(sac.LireEntier("NombreMaxClassesParPage", 5), 1, 10);
  return o;
}

void EcrireOptionsImpAlignement(TProprietes& sac, const TOptionsImpAlignement& o) {
  for (const TOptionBooleenne& b : fiaOptions) sac.Ajouter(b.Nom, ValeurPropBooleen(o.*b.Champ ? 1 : 0));
  sac.Ajouter("NombreMaxClassesParPage", ValeurPropEntier(o.NombreMaxClassesParPage));
}

// ---- Printable

BV_DEFINIR_CLASSE(TImprimableAlignement, TImprimableOldListe)

void TImprimableAlignement::DefinirColonnes() {
  // During the measuring pass there is no layout yet, so provisional widths of 500, 0 and 300 are
  // used to have columns to measure with.
  const std::int32_t premiere = Mise ? Mise->LargeurPremiereColonne : 500;
  const std::int32_t total = Mise ? Mise->LargeurTotal : 0;
  const std::int32_t classe = Mise ? Mise->LargeurClasse : 300;
  // A width of 0 is raised to 1, so the total column exists even when no total is printed and the
  // classes still start at column 3.
  const auto colonne = [this](std::int32_t k, std::int32_t largeur) {
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t, bool titre, bool, const TRect& r, TCanevasImp& c) {
          Cellule(k, titre, r, c);
        },
        std::max(1, largeur));
  };
  // The layout's first width covers the subject and its total together, so the total is taken out
  // of it: 500 with a total of 120 gives columns of 380 and 120.
  colonne(1, premiere - total);
  colonne(2, total);
  for (std::int32_t k = 0; k < NombreClasses; ++k) colonne(3 + k, classe);
}

// Draws one column's part of the current line: column 1 is the subject, 2 its total, 3 and up the
// classes of the slice.
void TImprimableAlignement::Cellule(std::int32_t colonne, bool titre, const TRect& cellule, TCanevasImp& c) {
  const std::int32_t dernier = 2 + NombreClasses;
  TRect r = cellule;
  if (titre) {
    // The title is drawn once, from column 1, over a rectangle stretched to the last column; the
    // other columns leave it alone so as not to paint over it.
    if (colonne != 1) return;
    EtendueColonnes(r, 1, dernier);
    DessinerCellule(c, r, true, clBlack, StyleGras, clWhite, 0, DT_VCENTER,
                    TraduireOuCle("FicImpPreparationAlignementNiveau") + " : " + Titre);
    return;
  }
  // Courante is 0 until AllerALigne is called and counts from 1, hence the lower bound here and
  // the -1 in the index below.
  if (Mise == nullptr || Courante < 1 || static_cast<std::size_t>(Courante) > Mise->Lignes.size()) return;
  const TLigneImpAlignement& l = Mise->Lignes[static_cast<std::size_t>(Courante) - 1];
  // At least 1, because the line number is taken modulo this value further down.
  const std::int32_t parPage = std::max(1, GetOptionsOldListe().NombreLignesParPage);
  switch (l.Genre) {
    case LigneAlignementBlanche:
      return;
    case LigneAlignementEnTete:
      if (colonne == 1) {
        DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, fiaQuatre, DT_VCENTER, TraduireOuCle("WinConstMatiere"));
      } else if (colonne == 2) {
        if (Mise->LargeurTotal > 0)
          DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, fiaQuatre, DT_CENTER | DT_VCENTER,
                          l.AvecTotal ? TraduireOuCle("WinConstTotal") : std::string());
      } else if (const std::size_t k = static_cast<std::size_t>(colonne - 3); k < l.Classes.size() && Classes != nullptr &&
                                                                               l.PremiereClasse + k < Classes->size()) {
        // k is the position inside the slice: with PremiereClasse 5, column 4 gives k = 1 and the
        // name at index 6. When a slice has fewer classes than NombreClasses, the surplus columns
        // fail the test and stay blank.
        DessinerCellule(c, r, true, clBlack, StyleGras, clWhite, fiaQuatre, DT_CENTER | DT_VCENTER,
                        (*Classes)[l.PremiereClasse + k]);
      }
      return;
    case LigneAlignementMatiere: {
      const bool fin = l.Rang + 1 == l.NombreLignes || Courante % parPage == 0;
      const std::uint8_t cotes = BordureGauche | BordureDroite | (l.Rang == 0 ? BordureHaut : 0) | (fin ? BordureBas : 0);
      if (colonne == 1) {
        // The subject's name goes on its first row only; the following rows draw just the
        // background and sides, so the block reads as one tall cell.
        DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, cotes, DT_VCENTER, l.Rang == 0 ? l.Texte : std::string());
      } else if (colonne == 2) {
        if (Mise->LargeurTotal > 0)
          DessinerCellule(c, r, true, clBlack, 0, clWhite, cotes, DT_RIGHT | DT_VCENTER,
                          l.Rang == 0 && l.AvecTotal ? l.Total : std::string());
      } else if (const std::size_t k = static_cast<std::size_t>(colonne - 3); k < l.Classes.size()) {
        CelluleClasse(l, k, r, c, fin);
      }
      return;
    }
    case LigneAlignementRenvoi: {
      if (colonne != 1) return;
      EtendueColonnes(r, 1, dernier);
      const std::int32_t h = r.Bottom - r.Top;
      if (l.AvecCouleur) {
        // The colour sample starts from a square as wide as the line is high. The note's text
        // begins after that width even without a sample, so all notes line up.
        TRect carre{r.Left, r.Top, r.Left + h, r.Bottom};
        CentrerCarre(carre, 0.8);
        DessinerFond(c, carre, false, static_cast<TColor>(l.Couleur));
        DessinerBordures(c, carre, clBlack, fiaQuatre);
      }
      DessinerCellule(c, TRect{r.Left + h, r.Top, r.Right, r.Bottom}, false, clBlack, 0, clWhite, 0, DT_VCENTER, l.Texte);
      return;
    }
  }
}

// Splits a class cell side by side into one sub-cell per service, for one row of the subject. The
// caller passes fin so that the bottom borders close where those of the subject and total do.
void TImprimableAlignement::CelluleClasse(const TLigneImpAlignement& l, std::size_t classe, const TRect& r, TCanevasImp& c,
                                          bool fin) {
  const std::vector<TSousCaseImpAlignement>& cases = l.Classes[classe];
  // At least 1, to avoid dividing by zero for a class with no service; the loop then does not run
  // and the cell stays undrawn.
  const std::int32_t n = static_cast<std::int32_t>(std::max<std::size_t>(cases.size(), 1));
  const std::int32_t largeur = (r.Right - r.Left) / n;
  const std::int32_t h = r.Bottom - r.Top;
  const std::int32_t marge = std::max(1, h / 12);
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(cases.size()); ++i) {
    const TSousCaseImpAlignement& s = cases[static_cast<std::size_t>(i)];
    // The last sub-cell runs to the cell's right edge and takes the remainder of the division: a
    // width of 100 for three services gives 33, 33 and 34.
    const TRect sc{r.Left + i * largeur, r.Top, i + 1 == n ? r.Right : r.Left + (i + 1) * largeur, r.Bottom};
    DessinerFond(c, sc, true, static_cast<TColor>(s.Couleur));
    DessinerBordures(c, sc, clBlack, BordureGauche | BordureDroite | (l.Rang == 0 ? BordureHaut : 0) | (fin ? BordureBas : 0));
    if (!s.Vide) {
      // The second, inner frame is inset at the top on the first row only and at the bottom on the
      // last only, so its vertical sides join from row to row.
      const TRect dedans{sc.Left + marge, sc.Top + (l.Rang == 0 ? marge : 0), sc.Right - marge,
                         sc.Bottom - (fin ? marge : 0)};
      DessinerBordures(c, dedans, clBlack,
                       BordureGauche | BordureDroite | (l.Rang == 0 ? BordureHaut : 0) | (fin ? BordureBas : 0));
    }
    AppliquerPolice(c, clBlack, 0);
    // On the first row a footnote number replaces both the marks and the text; later rows of the
    // same sub-cell still print their text.
    if (l.Rang == 0 && s.Renvoi != 0) {
      DessinerTexte(c, sc, "", false, DT_CENTER | DT_VCENTER, "(" + std::to_string(s.Renvoi) + ")");
      continue;
    }
    if (l.Rang == 0 && s.Marques != 0) {
      const std::int32_t cote = h / 2;
      // With both marks, R takes the top right corner and D the bottom one; D alone sits at the
      // top.
      const bool deux = s.Marques == (MarqueReduitAlignement | MarqueDedoubleAlignement);
      const auto marque = [&](const char* lettre, bool bas) {
        const TRect m{sc.Right - marge - cote, bas ? sc.Bottom - cote : sc.Top + marge, sc.Right - marge,
                      bas ? sc.Bottom : sc.Top + marge + cote};
        DessinerBordures(c, m, clBlack, fiaQuatre);
        DessinerTexte(c, m, "", false, DT_CENTER | DT_VCENTER, lettre);
      };
      if ((s.Marques & MarqueReduitAlignement) != 0) marque("R", false);
      if ((s.Marques & MarqueDedoubleAlignement) != 0) marque("D", deux);
    }
    if (!s.Texte.empty()) DessinerTexte(c, sc, "", false, DT_CENTER | DT_VCENTER, s.Texte);
  }
}

bool ImprimerAlignement(const TDonneesImpAlignement& donnees, const TOptionsImpAlignement& options,
                        TRapportOldListeZOK& rapport, TImprimableAlignement& imprimable, bool apercu) {
  // Its destructor resets the borrowed pointers on every way out, early return or exception
  // included: the layout is a local of this function and the class names belong to the caller's
  // data.
  struct TOubli {
    TImprimableAlignement& I;
    ~TOubli() {
      I.Mise = nullptr;
      I.Classes = nullptr;
    }
  } oubli{imprimable};
  if (donnees.Classes.empty() || donnees.Matieres.empty()) return false;
  imprimable.Titre = donnees.Titre;
  imprimable.Classes = &donnees.Classes;
  // Clearing the layout makes DefinirColonnes fall back on its provisional widths for the
  // measuring pass.
  imprimable.Mise = nullptr;
  imprimable.NombreClasses = 1;
  imprimable.GetOptionsOldListe().NombreLignesEnTete = 1;
  // Everything measured through the report, text widths included, has to happen between this call
  // and LibererMesure.
  rapport.PreparerMesure();
  rapport.CalculerEspaceColonnes();
  TMiseEnPageAlignement page;
  page.LignesParPage = std::max(1, imprimable.GetOptionsOldListe().NombreLignesParPage);
  // Millimetres become whole tenths, the unit of the layout's widths: 190.04 gives 1900.
  page.LargeurImprimable = static_cast<std::int32_t>(std::lround(imprimable.LargeurImprimable() * 10));
  // Without a converter the line height keeps the default of TMiseEnPageAlignement.
  if (const TConvertisseurUnitesImp* conv = rapport.ConvertisseurMesure(); conv != nullptr)
    page.HauteurLigne = std::max(
        1, static_cast<std::int32_t>(std::lround(conv->PixelsYEnDixiemesMm(
               imprimable.GetOptionsOldListe().HauteurLigneDonnees(*conv)))));
  // The layout measures text through this callback, which is why it runs before the measure is
  // released.
  page.Largeur = [&rapport](std::string_view t) { return rapport.LargeurTexteCible(t); };
  const TImpressionAlignement mise = MettreEnPageAlignement(donnees, options, page);
  rapport.LibererMesure();
  imprimable.Mise = &mise;
  imprimable.NombreClasses = static_cast<std::int32_t>(mise.ClassesParPage);
  // Second pass: the columns are computed again, now with the widths and class count of the real
  // layout.
  rapport.CalculerEspaceColonnes();
  return rapport.ImprimerLignes(static_cast<std::int32_t>(mise.Lignes.size()), apercu);
}

// ---- Dialog

TFicheImpPreparationAlignement::TFicheImpPreparationAlignement(TNetBase* base, const TEnvironnementImpressionListes& impression,
                                                               QWidget* owner)
    : TFicheImpQuotidienne(impression, owner), Base(base) {
  // The grid is checked when the dialog is created, so the message is ready before a run is asked
  // for.
  const TListeAlignement* liste = ListeAlignementAffichee();
  if (base == nullptr || liste == nullptr || liste->Grille().Lignes.empty() || liste->Grille().Classes.empty())
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpPreparationAlignement::~TFicheImpPreparationAlignement() { BVSkinFormImpressionClose(); }

TFicheImpPreparationAlignement* TFicheImpPreparationAlignement::Creer(TNetBase* base,
                                                                      const TEnvironnementImpressionListes& impression) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpPreparationAlignement, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpPreparationAlignement>(base, impression);
}

void TFicheImpPreparationAlignement::FormShow() {
  // The controls and the report are built on the first show only; repeating this would add a
  // second set of each.
  if (Affiche) return;
  Affiche = true;
  RapportColonnes = &CreerRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableAlignement>(*RapportColonnes);
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpPreparationAlignementTitre");
  RapportColonnes->LireOptions(Sac());
  // Read before the controls are created, because the boxes take their first state from Options.
  Options = LireOptionsImpAlignement(Sac());
  resize(570, 505);
  SetCaption(fiaTraduire("FicImpPreparationAlignementTitreFenetre"));
  const TPanneauOptionsServices panneau = CreerPanneauOptionsServices(44, 104);
  const auto cocher = [this](QWidget* parent, const char* nom, const char* cle, bool TOptionsImpAlignement::*o, int y) {
    return CaseOptionServices(parent, nom, fiaTraduire(cle), Options.*o, y);
  };
  CBNomProfesseur = cocher(panneau.Contenu, "CBNomProfesseur", "FicImpPreparationAlignementNomProfesseurs",
                           &TOptionsImpAlignement::AvecNomProfesseur, 18);
  CBVolumeHoraire = cocher(panneau.Contenu, "CBVolumeHoraire", "FicImpPreparationAlignementVolumeHoraire",
                           &TOptionsImpAlignement::AvecVolumeHoraire, 38);
  CBHeuresEffReduit = cocher(panneau.Contenu, "CBHeuresEffReduit", "FicImpPreparationAlignementAvecEffReduit",
                             &TOptionsImpAlignement::AvecHeuresEffReduit, 58);
  CBHeuresEffDedoublement = cocher(panneau.Contenu, "CBHeuresEffDedoublement", "FicImpPreparationAlignementAvecEffDed",
                                   &TOptionsImpAlignement::AvecHeuresEffDedoublement, 78);
  auto* label = new TBVLabel(panneau.Disposition);
  label->SetCaption(fiaTraduire("FicImpPreparationAlignementClassePage"));
  label->setGeometry(12, 18, 300, 18);
  ComboBoxNombreClassesPage = new TBVbsSkinComboBox(panneau.Disposition);
  ComboBoxNombreClassesPage->setObjectName(QStringLiteral("ComboBoxNombreClassesPage"));
  for (int i = 1; i <= 10; ++i) ComboBoxNombreClassesPage->addItem(QString::number(i));
  // Entry i shows i + 1, so 5 classes select index 4. It is set before the signal is connected, so
  // this does not write back to Options.
  ComboBoxNombreClassesPage->setCurrentIndex(Options.NombreMaxClassesParPage - 1);
  ComboBoxNombreClassesPage->setGeometry(320, 16, 60, 20);
  // Qt reports -1 when nothing is selected; the last valid number is then kept.
  QObject::connect(ComboBoxNombreClassesPage, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) Options.NombreMaxClassesParPage = i + 1;
  });
  panneau.Options->setGeometry(8, 8, 500, 156);
  QRVCLImprimante1->PlacerDansOptions(panneau.Options);
  QRVCLImprimante1->Options_Affichage = true;
  MontrerPanneau();
}

bool TFicheImpPreparationAlignement::Executer(TRapportListeZOK&, std::int32_t bouton) {
  TListeAlignement* liste = ListeAlignementAffichee();
  // The list is looked up again at each run, since another one, or none, may be on show since the
  // dialog opened.
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || Base == nullptr || liste == nullptr) return false;
  const std::vector<std::string> items = liste->ItemsNiveau();
  // A level choice outside the items, such as a negative one, gives an empty title rather than a
  // bad index.
  const std::string titre =
      liste->ChoixNiveau() >= 0 && static_cast<std::size_t>(liste->ChoixNiveau()) < items.size() ? items[liste->ChoixNiveau()] : "";
  // Rebuilt for each run from the current options. It has to outlive the call below, which keeps a
  // pointer to its class names.
  const TDonneesImpAlignement donnees = DonneesImpressionAlignement(Base, liste->Grille(), Options, titre);
  return ImprimerAlignement(donnees, Options, *RapportColonnes, *ImprimableCourant, bouton == 1);
}

void TFicheImpPreparationAlignement::EcrireSac(TProprietes& sac) { EcrireOptionsImpAlignement(sac, Options); }

void EnregistrerFicheImpPreparationAlignement(std::function<TNetBase*()> base) {
  // The base is asked for each time a dialog is created, not at registration, so the one current
  // at that moment is used. An empty function gives a null base, which the constructor answers
  // with the nothing-to-print message.
  EnregistrerClasseFiche(ClasseFicheImpPreparationAlignement, [base]() -> QWidget* {
    return TFicheImpPreparationAlignement::Creer(base ? base() : nullptr, EnvironnementImpressionProgramme());
  });
}

void RetirerFicheImpPreparationAlignement() { RetirerClasseFiche(ClasseFicheImpPreparationAlignement); }

}  // namespace brevanor
