/*
 * Prints, for each chosen forecast class, a heading and the table of its services, and supplies
 * the helpers that services print dialogs share. FormShow loads the options from the dialog's bag,
 * binds a check box to each and creates the report; EcrireSac puts the options back under the same
 * names. Executer copies the options to the printable, measures the report, then builds the lines
 * for the page height found. While printing, AllerALigne selects the line and each column callback
 * draws its cell with Dessiner. The options decide which columns exist, so they must reach the
 * printable before it is measured.
 */
#include "forecast/windows/FicheImpServicesClassesPrev.h"

#include <algorithm>
#include <array>

#include "forecast/windows/models/ListeClassesPrev.h"
#include "kernel/Traduire.h"
#include "model/forecast/ClassesPrev.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Images.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableServicesClassesPrev, TImprimableOldListe)

namespace {

using G = TGenreLigneServicesPrevImp;
constexpr std::uint8_t ispTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;

// The columns in print order: activation, subject, mode, discipline, headcount, the three
// durations, weighting, reduced headcount, hours per pupil.
enum : std::size_t { ispActif, ispMatiere, ispModalite, ispDiscipline, ispEffectif, ispClasse, ispReduite,
                     ispDedoublee, ispPonderation, ispEffectifReduit, ispEleve, ispNombre };

// Returns a reference, so the fallback string is static and outlives the call. The activation
// column falls to that default: its title cell is therefore blank.
const std::string& ispTexte(const TLigneServicesPrevImp& l, std::size_t colonne) {
  static const std::string vide;
  switch (colonne) {
    case ispMatiere: return l.Matiere;
    case ispModalite: return l.Modalite;
    case ispDiscipline: return l.Discipline;
    case ispEffectif: return l.Effectif;
    case ispClasse: return l.DureeClasse;
    case ispReduite: return l.DureeReduite;
    case ispDedoublee: return l.DureeDedoublee;
    case ispPonderation: return l.Ponderation;
    case ispEffectifReduit: return l.EffectifReduit;
    case ispEleve: return l.DureeEleve;
    default: return vide;
  }
}

QString ispTraduire(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The options' names in the dialog's bag and their defaults.
struct TOptionSac {
  const char* Nom;
  bool TOptionsServicesPrevImp::*Champ;
};
// One table serves both reading in FormShow and writing in EcrireSac, so a name cannot differ
// between the two. Renaming an entry loses the value stored under the former name.
constexpr std::array<TOptionSac, 4> ispOptions{{{"UneClasseParPage", &TOptionsServicesPrevImp::UneClasseParPage},
                                                {"AvecServicesDesactives", &TOptionsServicesPrevImp::AvecServicesDesactives},
                                                {"AvecPonderation", &TOptionsServicesPrevImp::AvecPonderation},
                                                {"AvecModalite", &TOptionsServicesPrevImp::AvecModalite}}};

}  // namespace

// Nine of the eleven columns are always present; mode and weighting add one each. This must agree
// with the columns DefinirColonnes skips, because Dessiner uses it as the right end of merged
// cells.
std::size_t TImprimableServicesClassesPrev::NombreColonnes() const {
  return 9 + (OptionsServices.AvecModalite ? 1 : 0) + (OptionsServices.AvecPonderation ? 1 : 0);
}

void TImprimableServicesClassesPrev::DefinirColonnes() {
  // Without a report to measure with, text widths count as 0.
  const auto mesure = [this](std::string_view t) { return Mesure != nullptr ? Mesure->LargeurTexteCible(t) : 0; };
  // The widths take the longest subject and discipline recorded in Lignes, so they reflect the
  // lines held when the columns are defined.
  const TLargeursServicesPrevImp l = LargeursServicesClassesPrev(
      10 * LargeurImprimable(), mesure("9"), mesure("w"), Lignes.PlusLongueMatiere, Lignes.PlusLongueDiscipline,
      OptionsServices.AvecPonderation, OptionsServices.AvecModalite, EstNoirEtBlanc());
  const std::vector<int> largeurs = l.Colonnes(OptionsServices.AvecModalite, OptionsServices.AvecPonderation);
  // k counts the columns kept, colonne the full set. With mode left out, discipline is column 3 of
  // the enum but takes largeurs[2].
  std::size_t k = 0;
  for (std::size_t colonne = 0; colonne < ispNombre; ++colonne) {
    if ((colonne == ispModalite && !OptionsServices.AvecModalite) ||
        (colonne == ispPonderation && !OptionsServices.AvecPonderation))
      continue;
    // The callback captures the enum value and not the printed position, so Dessiner picks the
    // right field whatever columns are left out.
    AjouterColonneDessin([this, colonne](TImprimableOldListe&, std::int32_t ligne, bool titre, bool, const TRect& r,
                                         TCanevasImp& c) {
      if (!titre) Dessiner(colonne, ligne, r, c);
    },
                         largeurs[k++]);
  }
}

// Numbers start at 1; any other number out of range clears the current line. Courante points into
// Lignes.Lignes and must be set again after the lines are replaced.
void TImprimableServicesClassesPrev::AllerALigne(std::int32_t n) {
  Courante = n >= 1 && n <= static_cast<std::int32_t>(Lignes.Lignes.size())
                 ? &Lignes.Lignes[static_cast<std::size_t>(n - 1)]
                 : nullptr;
}

void TImprimableServicesClassesPrev::Dessiner(std::size_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c) {
  if (Courante == nullptr) return;
  const TLigneServicesPrevImp& l = *Courante;
  const auto n = static_cast<std::int32_t>(NombreColonnes());
  switch (l.Genre) {
    // The first column draws the heading across all n columns and over two rows; the other columns
    // return so as not to paint over it.
    case G::Entete: {
      if (colonne != ispActif) return;
      TRect t = r;
      EtendueColonnes(t, 1, n);
      EtendueLignes(t, ligne, ligne + 1);
      const std::string texte = l.NomClasse + " - " + TraduireOuCle("WinAffClassePrevColMef") + " : " + l.MEFClasse +
                                " - " + TraduireOuCle("WinAffClassePrevColEff") + " : " + l.EffectifClasse + " - " +
                                TraduireOuCle("WinAffClassePrevColNiv") + " : " + l.NiveauClasse;
      DessinerCellule(c, t, true, clBlack, StyleGras, clWhite, 0, DT_VCENTER | DT_SINGLELINE, texte);
      return;
    }
    case G::Titres:
      DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, ispTous, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                      ispTexte(l, colonne));
      return;
    // Like the heading, one message drawn by the first column over the full width, but on a single
    // row.
    case G::AucunService: {
      if (colonne != ispActif) return;
      TRect t = r;
      EtendueColonnes(t, 1, n);
      DessinerCellule(c, t, true, clBlack, 0, clWhite, 0, DT_VCENTER | DT_SINGLELINE,
                      TraduireOuCle("FicImpStructureClassesPRVServicesAuncunService"));
      return;
    }
    case G::Service: break;
    // Other kinds of line draw nothing and leave their row blank.
    default: return;
  }
  // The fill of switched-off services: light palette colour, or silver without a palette.
  const TColor eteint = Couleurs.EstVide() ? clSilver : Couleurs.Legere;
  if (colonne == ispActif) {
    if (l.Fils) {
      // The children's cells join their father's.
      const bool derniere = (ligne + 1) % std::max(1, GetOptionsOldListe().NombreLignesParPage) == 0;
      DessinerFond(c, r, true, clWhite);
      // A child's cell has side borders only, so it runs on from its father's; the bottom is
      // closed on the last row of the page. With 40 lines per page, ligne 39 gives 40 % 40 = 0 and
      // gets the border, ligne 38 does not. The minimum of 1 keeps the modulo from dividing by
      // zero.
      DessinerBordures(c, r, clBlack, BordureGauche | BordureDroite | (derniere ? BordureBas : 0));
    } else if (EstNoirEtBlanc()) {
      // In black and white the state is written as a word instead of shown by a picture.
      DessinerCellule(c, r, true, clBlack, 0, clWhite, ispTous, DT_VCENTER | DT_SINGLELINE,
                      TraduireOuCle(l.Actif ? "FicImpPreparationServiceClasseActif" : "FicImpPreparationServiceClasseInactif"));
    } else {
      TRect carre = r;
      CentrerCarre(carre, 0.9);
      DessinerFond(c, r, true, clWhite);
      DessinerImageListe(c, carre, clWhite, l.Actif ? ImageActive.get() : ImageDesactive.get());
      // The borders come after the fill and the picture, which could otherwise cover them.
      DessinerBordures(c, r, clBlack, ispTous);
    }
    return;
  }
  if (colonne == ispMatiere) {
    TRect t = r;
    // A father's subject runs from printed column 2 to the last one, over the cells its other
    // columns leave undrawn.
    if (l.AvecFils) EtendueColonnes(t, 2, n);
    // Children stay white even when inactive; other subjects take the palette's medium colour when
    // active and the switched-off fill when not.
    const TColor fond = l.Fils ? clWhite : l.Actif ? (Couleurs.EstVide() ? clWhite : Couleurs.Moyen1) : eteint;
    DessinerCellule(c, t, true, clBlack, 0, fond, ispTous, DT_VCENTER | DT_SINGLELINE, l.Matiere);
    return;
  }
  if (l.AvecFils) return;  // under the father's subject
  // Mode is centred, discipline keeps the default left alignment (0), and the remaining columns,
  // all figures, go to the right.
  const std::uint32_t format = colonne == ispModalite     ? DT_CENTER
                               : colonne == ispDiscipline ? 0u
                                                          : static_cast<std::uint32_t>(DT_RIGHT);
  // Only the headcount can turn red. Here the fill follows l.Actif for children too, unlike in the
  // subject column.
  DessinerCellule(c, r, true, colonne == ispEffectif && l.EffectifEnRouge ? clRed : clBlack, 0,
                  l.Actif ? clWhite : eteint, ispTous, format | DT_VCENTER | DT_SINGLELINE, ispTexte(l, colonne));
}

// The callback answers true at a class with a name, which sets aucune to false. With no class at
// all it is never called and aucune keeps its initial true, so the message is set then as well.
TFicheImpStructureClassesPRVServices::TFicheImpStructureClassesPRVServices(
    TNetBase* base, const TEnvironnementImpressionListes& impression, QWidget* owner)
    : TFicheImpQuotidienne(impression, owner), Base(base) {
  // Every forecast class has an empty name: none can be printed.
  bool aucune = true;
  (void)TClassePrev::PourChaque(base, 3, [&](std::uint32_t c) { return !(aucune = TClassePrev::Nom(base, c).empty()); });
  if (aucune) MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

// The new pictures replace and free whatever the two pointers held; the caller's printable keeps
// ownership.
void PreparerImprimableServices(std::unique_ptr<TImageQtImp>& active, std::unique_ptr<TImageQtImp>& desactive,
                                TJeuxCouleurs& couleurs) {
  active = std::make_unique<TImageQtImp>(ChargerImageRessource(TClasseGraphique::Png, "LigneActive"));
  desactive = std::make_unique<TImageQtImp>(ChargerImageRessource(TClasseGraphique::Png, "LigneDesactive"));
  couleurs = JeuCouleursPredefini(0);
}

// The outer widget has no parent on return, so the caller must place it; both group boxes are its
// children. With heights 44 and 84 the second box starts at 48 and ends at 132, within the 136 the
// dialog gives the panel.
TPanneauOptionsServices CreerPanneauOptionsServices(int hauteurDisposition, int hauteurContenu) {
  auto* options = new QWidget();
  options->setObjectName(QStringLiteral("PanelOptions"));
  auto* disposition = new TBVSkinGroupBox(options);
  disposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  disposition->SetCaption(" " + ispTraduire("WinImpressionDisposition") + " ");
  disposition->setGeometry(0, 0, 500, hauteurDisposition);
  auto* contenu = new TBVSkinGroupBox(options);
  contenu->setObjectName(QStringLiteral("GroupBoxContenu"));
  contenu->SetCaption(" " + ispTraduire("WinImpressionContenu") + " ");
  contenu->setGeometry(0, hauteurDisposition + 4, 500, hauteurContenu);
  return {options, disposition, contenu};
}

// The click handler keeps a reference to option, not a copy: the bool must outlive the box, as a
// member of the dialog does. The box shows the option's value at creation and does not follow
// later changes made elsewhere.
TBVSkinCheckBox* CaseOptionServices(QWidget* parent, const char* nom, const QString& libelle, bool& option, int y) {
  auto* b = new TBVSkinCheckBox(parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->SetCaption(libelle);
  b->setGeometry(12, y, 470, 18);
  b->SetCoche(option);
  b->OnClick = [b, &option](QWidget*) { option = b->Checked(); };
  return b;
}

// The options are written while this dialog still stands.
TFicheImpStructureClassesPRVServices::~TFicheImpStructureClassesPRVServices() { BVSkinFormImpressionClose(); }

TFicheImpStructureClassesPRVServices* TFicheImpStructureClassesPRVServices::Creer(
    TNetBase* base, const TEnvironnementImpressionListes& impression) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpServicesClassesPrev, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpStructureClassesPRVServices>(base, impression);
}

void TFicheImpStructureClassesPRVServices::FormShow() {
  // Only the first show builds the window; another pass would double the report and the check
  // boxes.
  if (Affiche) return;
  Affiche = true;
  RapportColonnes = &CreerRapportColonnes(true);
  ImprimableCourant = brevanor::Creer<TImprimableServicesClassesPrev>(*RapportColonnes);
  // DefinirColonnes measures its sample texts through this pointer, so it is set before any run.
  ImprimableCourant->Mesure = RapportColonnes;
  PreparerImprimableServices(ImprimableCourant->ImageActive, ImprimableCourant->ImageDesactive,
                             ImprimableCourant->Couleurs);
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpStructureClassesPrvServices");
  RapportColonnes->LireOptions(Sac());
  // The current value is passed as the default, so an option absent from the bag keeps its initial
  // setting. This must come before the check boxes are made, as they copy the option into their
  // tick only once.
  for (const TOptionSac& o : ispOptions) Options.*o.Champ = Sac().LireBooleen(o.Nom, Options.*o.Champ);
  resize(553, 558);
  SetCaption(ispTraduire("FicImpStructureClassesPrvServicesTitreFenetre"));
  // The layout and content options, in the panel's options.
  const TPanneauOptionsServices panneau = CreerPanneauOptionsServices(44, 84);
  QWidget* options = panneau.Options;
  TBVSkinGroupBox* disposition = panneau.Disposition;
  TBVSkinGroupBox* contenu = panneau.Contenu;
  const auto cocher = [this](QWidget* parent, const char* nom, const char* cle, bool TOptionsServicesPrevImp::*o,
                             int y) { return CaseOptionServices(parent, nom, ispTraduire(cle), Options.*o, y); };
  CheckBoxUneClasseParPage = cocher(disposition, "CheckBoxUneClasseParPage",
                                    "FicImpStructureClassesPrvServicesUneClasseParPage",
                                    &TOptionsServicesPrevImp::UneClasseParPage, 18);
  CheckBoxAvecServicesDesactives = cocher(contenu, "CheckBoxAvecServicesDesactives",
                                          "FicImpStructureMEFServicesAvecServDesact",
                                          &TOptionsServicesPrevImp::AvecServicesDesactives, 18);
  CheckBoxAvecPonderation = cocher(contenu, "CheckBoxAvecPonderation", "FicImpStructureMEFServicesAvecPonderation",
                                   &TOptionsServicesPrevImp::AvecPonderation, 38);
  CheckBoxAvecModalite = cocher(contenu, "CheckBoxAvecModalite", "FicImpStructureMEFServicesAvecModalite",
                                &TOptionsServicesPrevImp::AvecModalite, 58);
  options->setGeometry(8, 8, 500, 136);
  QRVCLImprimante1->PlacerDansOptions(options);
  QRVCLImprimante1->Options_Affichage = true;
  // The chosen classes, and the named ones.
  const TInfosAffichageClassePrev& infos = InfosAffichageClassePrev(Base);
  std::int32_t nommees = 0;
  (void)TClassePrev::PourChaque(Base, 3, [&](std::uint32_t c) {
    // Only classes with a name count; returning false each time lets the walk reach all of them.
    nommees += TClassePrev::Nom(Base, c).empty() ? 0 : 1;
    return false;
  });
  QRVCLImprimante1->SetNombreSelection(static_cast<std::int32_t>(infos.Selection.size()), true);
  // Extraction and whole list get the same count, as Executer treats every choice but the
  // selection alike.
  QRVCLImprimante1->SetNombreExtraction(nommees, true);
  QRVCLImprimante1->SetNombreTout(nommees, true);
  MontrerPanneau();
}

// The measure is prepared before the column spacing is computed, since defining the columns
// measures text through the report. The page height is read last and raised to at least 1. Each
// call needs a matching LibererMesureServices, which TMesureServices makes in its destructor.
std::size_t MesurerRapportServices(TRapportOldListeZOK& rapport) {
  rapport.GetOptionsOldListe().NombreLignesEnTete = 0;
  rapport.PreparerMesure();
  rapport.CalculerEspaceColonnes();
  return static_cast<std::size_t>(std::max(1, rapport.GetOptionsOldListe().NombreLignesParPage));
}

void LibererMesureServices(TRapportOldListeZOK& rapport) { rapport.LibererMesure(); }

bool TFicheImpStructureClassesPRVServices::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr) return false;
  TImprimableServicesClassesPrev& imp = *ImprimableCourant;
  // Copied before the measure: the columns and their widths depend on these options.
  imp.OptionsServices = Options;
  // A named local, so the measure lasts until the function returns; a temporary would free it
  // before the lines are built and printed.
  const TMesureServices<TImprimableServicesClassesPrev> mesure(imp, *RapportColonnes);
  const std::size_t lignesParPage = mesure.LignesParPage;
  // The selection of the class list, or every class it lists.
  TInfosAffichageClassePrev& infos = InfosAffichageClassePrev(Base);
  std::vector<std::uint32_t> classes;
  if (QRVCLImprimante1->Modele().ChoixDonnees() == ChoixImpSelection) {
    classes = infos.Selection;
  } else {
    // The list may not have been filled yet, if nothing has shown it; it is filled on demand and
    // read by positions starting at 1.
    if (infos.NombreLignes() == 0) infos.Remplir();
    for (std::size_t p = 1; p <= infos.NombreLignes(); ++p) classes.push_back(infos.ClasseALaPosition(p));
  }
  // The lines are built only now because they need the measured page height; the constructor of
  // mesure had emptied the previous ones.
  imp.Lignes = LignesServicesClassesPrev(Base, classes, Options, lignesParPage);
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(imp.Lignes.Lignes.size()), bouton == 1);
}

// Stores each option as 1 or 0 under the name FormShow reads it back with.
void TFicheImpStructureClassesPRVServices::EcrireSac(TProprietes& sac) {
  for (const TOptionSac& o : ispOptions) sac.Ajouter(o.Nom, ValeurPropBooleen(Options.*o.Champ ? 1 : 0));
}

}  // namespace brevanor
