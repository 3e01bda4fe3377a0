/*
 * Turns the rows of the class-service display into a printable list and sets up the dialog that
 * chooses its columns. The dialog content holds the options; PreparerDemande turns them into the
 * printed columns and LignesListe turns the display's rows into coloured, paged rows. The
 * printable then lays out the columns and draws cell by cell, reading the colours and styles
 * stored in each row rather than working them out again. Colonnes has to be filled before
 * DefinirColonnes runs, and the slot layout of Valeurs has to stay the same in LignesServiceClasse
 * and DessinerCase.
 */
#include "print/lists/ServicesClassesImp.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableServiceClasse, TImprimableListeRessources)

IServicesClassesImp*& AffichageServicesClasses() {
  // Null until a display is assigned through the returned reference, so a user has to test it
  // first.
  static IServicesClassesImp* affichage = nullptr;
  return affichage;
}

namespace {

constexpr const char* cleUnePage = "OnImprimeUnePageParClasse";
constexpr const char* cleModalite = "OnImprimeModalite";
constexpr const char* cleCoursAvec = "OnImprimeCoursAvec";
constexpr const char* cleAlternance = "OnImprimeAlternance";
constexpr const char* cleOccupation = "OnImprimeOccupation";
constexpr const char* cleHEff = "OnImprimeHEff";
constexpr const char* cleNAssuree = "OnImprimeNAssuree";

constexpr std::uint8_t tousCotesSc = BordureHaut | BordureDroite | BordureBas | BordureGauche;
// Nine slots serve ten columns: columns 9 and 10 share the last one. Valeurs holds 18 entries,
// backgrounds at 0 to 8 and font styles at 9 to 17, so a new slot moves the styles as well.
constexpr std::size_t slotsSc = 9;

}  // namespace

TOptionsServiceClasse LireOptionsServiceClasse(const TProprietes* sac) {
  TOptionsServiceClasse o;
  // Without a bag the defaults of the structure stand; the defaults given below repeat them, so a
  // missing key has the same effect.
  if (sac == nullptr) return o;
  o.UnePageParClasse = sac->LireBooleen(cleUnePage, false);
  o.Modalite = sac->LireBooleen(cleModalite, true);
  o.CoursAvec = sac->LireBooleen(cleCoursAvec, true);
  o.Alternance = sac->LireBooleen(cleAlternance, true);
  o.Occupation = sac->LireBooleen(cleOccupation, true);
  o.HeuresEffectives = sac->LireBooleen(cleHEff, true);
  o.NonAssure = sac->LireBooleen(cleNAssuree, true);
  return o;
}

void EcrireOptionsServiceClasse(TProprietes& sac, const TOptionsServiceClasse& o) {
  TOptionsServiceClasse c = o;
  sac.EchangerBooleen(cleUnePage, c.UnePageParClasse, seEcrire);
  sac.EchangerBooleen(cleHEff, c.HeuresEffectives, seEcrire);
  sac.EchangerBooleen(cleOccupation, c.Occupation, seEcrire);
  sac.EchangerBooleen(cleCoursAvec, c.CoursAvec, seEcrire);
  sac.EchangerBooleen(cleAlternance, c.Alternance, seEcrire);
  sac.EchangerBooleen(cleModalite, c.Modalite, seEcrire);
  sac.EchangerBooleen(cleNAssuree, c.NonAssure, seEcrire);
}

std::vector<TLigneListeRessource> LignesServiceClasse(const std::vector<TLigneServiceClasseImp>& lignes,
                                                      bool unePageParClasse, std::int32_t lignesParPage,
                                                      std::int32_t basePrincipale, const TJeuxCouleurs& couleurs) {
  TPagesListe pages(lignesParPage, SorteBlancheServiceClasse);
  for (const TLigneServiceClasseImp& m : lignes) {
    // A part and its class are numbered in tables of their own: a part's row names its part.
    const bool classe = !m.AvecMatiere && m.Reference == m.GroupeReference && m.Partie.empty();
    // The first class closes and fills nothing, as no row precedes it. The block is ended before
    // the filling because DessinerCase draws nothing on a blank row: the bottom border has to fall
    // on a real one. With 20 rows a page, a class of 7 rows is followed by 13 blanks.
    if (unePageParClasse && classe && pages.Nombre() > 0) {
      pages.FinirBloc();
      pages.CompleterPage();
    }
    TLigneListeRessource& l = pages.Ajouter();
    // The page's document is that of the class of its block, also on a part's rows.
    l.Ressource = m.GroupeReference;
    l.GenreImp = GenreImpClasse;
    l.Marque = m.AvecCours && m.CoEnseignement;
    l.Valeurs.assign(2 * slotsSc, 0);
    // Slots count from 1 and both ends are included. For a subject, 3 to 9 fills backgrounds 2 to
    // 8 and styles 11 to 17 of Valeurs.
    const auto couleurs3 = [&](std::size_t premier, std::size_t dernier, TColor fond, std::uint8_t style) {
      for (std::size_t s = premier; s <= dernier; ++s) {
        l.Valeurs[s - 1] = fond;
        l.Valeurs[slotsSc + s - 1] = style;
      }
    };
    if (!m.AvecMatiere) {
      l.Sorte = classe ? SorteClasseService : SortePartieService;
      couleurs3(1, 9, couleurs.Moyen2, StyleGras);
    } else if (!m.AvecCours) {
      l.Sorte = SorteMatiereService;
      couleurs3(1, 2, clWhite, 0);
      couleurs3(3, 9, couleurs.Claire, StyleGras);
    } else {
      l.Sorte = SorteCoursService;
      const bool autreBase = m.NumeroBase != basePrincipale;
      l.Valeur = autreBase ? 1 : 0;
      couleurs3(1, 9, clWhite, autreBase ? StyleItalique : 0);
    }
    l.Textes = {CouperTexteListe(m.Classe, 50),     CouperTexteListe(m.Partie, 50),
                CouperTexteListe(m.Matiere, 50),    CouperTexteListe(m.Professeurs, 50),
                CouperTexteListe(m.Modalite, 20),   CouperTexteListe(m.CoursAvec, 20),
                CouperTexteListe(m.Alternance, 20), CouperTexteListe(m.Occupation, 20),
                CouperTexteListe(m.HeuresEffectives, 20), CouperTexteListe(m.NonAssure, 20)};
  }
  pages.FinirBloc();
  // Lignes is a member of a local object, so a plain return would copy the vector.
  return std::move(pages.Lignes);
}

TColonnesServiceClasse ColonnesServiceClasse(const TOptionsServiceClasse& o,
                                             const std::function<bool(std::string_view)>& fonctionnalite) {
  // An empty function counts as no feature; called untested, it would throw.
  const auto avec = [&](std::string_view cle) { return fonctionnalite && fonctionnalite(cle); };
  return {o.Modalite && avec("GestionModalite"), o.CoursAvec, o.Alternance, o.Occupation, o.HeuresEffectives,
          o.NonAssure && avec("ServiceCoursNonAssure")};
}

void TImprimableServiceClasse::DefinirColonnes() {
  const TColonnesServiceClasse& k = Colonnes;
  // The 800 stand for the four fixed columns of 200. The weights added here have to match the
  // table below, or the columns no longer fit the width. With 1900 to share and all columns, w is
  // 1700: weights 200, 150 and 100 get 223, 167 and 111, 1894 in all, since the cast rounds down.
  const double w = 800 + (k.Modalite ? 100 : 0) + (k.CoursAvec ? 200 : 0) + (k.Alternance ? 150 : 0) +
                   (k.Occupation ? 150 : 0) + (k.HeuresEffectives ? 150 : 0) + (k.NonAssure ? 150 : 0);
  const double a = LargeurImprimable() * 10 / w;
  const struct {
    std::int32_t Colonne, Poids;
    bool Imprimee;
  } colonnes[] = {{1, 200, true},   {2, 200, true},         {3, 200, true},
                  {4, 200, true},   {5, 100, k.Modalite},   {6, 200, k.CoursAvec},
                  {7, 150, k.Alternance}, {8, 150, k.Occupation}, {9, 150, k.HeuresEffectives},
                  {10, 150, k.NonAssure}};
  for (const auto& c : colonnes) {
    if (!c.Imprimee) continue;
    const std::int32_t n = c.Colonne;
    // n is captured by value and stays the fixed column number, 1 to 10, even when earlier columns
    // are left out. The function also holds this, so it must not be called once the object is
    // gone.
    AjouterColonneDessin(
        [this, n](TImprimableOldListe&, std::int32_t, bool titre, bool donnee, const TRect& r, TCanevasImp& cv) {
          if (titre || (donnee && LigneCourante() != nullptr)) DessinerCase(n, titre, r, cv);
        },
        static_cast<std::int32_t>(c.Poids * a));
  }
}

void TImprimableServiceClasse::DessinerCase(std::int32_t k, bool titre, const TRect& cellule, TCanevasImp& c) {
  TRect r = cellule;
  if (titre) {
    static constexpr const char* cles[] = {"FicAffServiceClasseClasse",     "FicAffServiceClasseParties",
                                           "FicAffServiceClasseMatiere",    "FicAffServiceClasseProfesseur",
                                           "FicAffServiceClasseMod",        "FicAffServiceClasseCoursAvec",
                                           "FicAffServiceClasseAlt",        "FicAffServiceClasseOcc",
                                           "FicAffServiceClasseDureePon",   "FicAffServiceProfesseurNonAssure"};
    DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, tousCotesSc, DT_CENTER | DT_VCENTER,
                    TraduireOuCle(cles[k - 1]));
    return;
  }
  const TLigneListeRessource& l = *LigneCourante();
  if (l.Sorte == SorteBlancheServiceClasse || l.Etendue == 0) return;
  const auto slot = static_cast<std::size_t>(std::min(k, 9) - 1);
  const auto fond = static_cast<TColor>(l.Valeurs[slot]);
  const auto style = static_cast<std::uint8_t>(l.Valeurs[slotsSc + slot]);
  const auto texte = [&](std::size_t i) { return i < l.Textes.size() ? std::string_view(l.Textes[i]) : std::string_view(); };
  const std::int32_t lignesParPage = std::max(GetOptionsOldListe().NombreLignesParPage, 1);
  // The open class and part cells are closed at a block's end and at a page's foot.
  const std::uint8_t fermeture = l.FinDeBloc || l.Numero % lignesParPage == 0 ? BordureBas : 0;
  if (k <= 2) {
    const bool propre = (k == 1 && (l.Sorte == SorteClasseService || l.Sorte == SortePartieService)) ||
                        (k == 2 && l.Sorte == SortePartieService);
    if (propre) {
      // A class name spreads over columns 1 to 4 and a part name over 2 to 4; the cells they cover
      // return without drawing. On a part's row, column 1 shows the class in a cell of its own,
      // without a span.
      if (l.Sorte == SorteClasseService || k == 2) EtendueColonnes(r, k, 4);
      DessinerCellule(c, r, true, clBlack, style, fond, tousCotesSc, DT_VCENTER, texte(k == 1 ? 0 : 1));
      return;
    }
    if (l.Sorte == SorteClasseService) return;  // under the class's span
    if (k == 2 && l.Sorte == SortePartieService) return;
    DessinerFond(c, r, true, fond);
    // A subject row repeats its class and part in grey; a course row does so just at the head of a
    // page, where the rows naming them can be on the page before.
    if (l.Sorte == SorteMatiereService) {
      AppliquerPolice(c, clGray, style);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(k == 1 ? 0 : 1));
    } else if (l.PremiereDePage) {
      AppliquerPolice(c, clGray, StyleItalique);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(k == 1 ? 0 : 1));
    }
    DessinerBordures(c, r, clBlack, BordureGauche | BordureDroite | fermeture);
    return;
  }
  if ((k == 3 || k == 4) && (l.Sorte == SorteClasseService || l.Sorte == SortePartieService)) return;
  const TColor encre = (k == 3 || k == 4) && l.Sorte == SorteCoursService ? clGray : clBlack;
  // Fill, picture, text and borders are drawn one by one in this order, so that the text lies over
  // the picture and the picture over the background.
  if (k == 5 && l.Sorte == SorteCoursService) {
    DessinerFond(c, r, true, fond);
    if (l.Marque) {
      TRect carre{r.Right - r.Hauteur(), r.Top, r.Right, r.Bottom};
      CentrerCarre(carre, 0.8);
      if (const IImageImp* i = Image ? Image("CoursCoEnseignement") : nullptr) DessinerImage(c, carre, clNone, false, i);
    }
    AppliquerPolice(c, clGray, style);
    DessinerTexte(c, r, ".", false, DT_VCENTER, texte(4));
    DessinerBordures(c, r, clBlack, tousCotesSc);
    return;
  }
  // Columns 8 to 10 are aligned right; 9 and 10 are drawn without the shortening the others get.
  const bool droite = k >= 8;
  const bool raccourcir = k < 9;
  DessinerCellule(c, r, raccourcir, encre, style, fond, tousCotesSc, (droite ? DT_RIGHT : 0) | DT_VCENTER,
                  texte(static_cast<std::size_t>(k - 1)));
}

// ---- The dialog

namespace {

using TGMs = IContenuListeRessource::TGroupeMembre;
using TOMs = IContenuListeRessource::TOptionMembre;
constexpr auto CaseSc = IContenuListeRessource::TGenreControleMembre::Case;

constexpr TGMs groupesServiceClasse[] = {{"GroupBoxOption", "WinImpressionDisposition", 8, 8, 520},
                                         {"GroupBoxRubrique", "WinImpressionContenu", 8, 56, 520}};
// The number after the label key is the group, and the last one is the index ValeurOption answers
// to. The not-assured box has to stay at the end, as the constructor drops it by taking the first
// six entries.
constexpr TOMs optionsServiceClasse[] = {
    {CaseSc, "UnePageParClasse", "FicImpServiceClasseUneClasseParPage", 0, 12, 20, 480, 0},
    {CaseSc, "colModalite", "FicImpServiceClasseModalite", 1, 12, 20, 88, 1},
    {CaseSc, "colCoursAvec", "FicImpServiceClasseCoursAvec", 1, 102, 20, 94, 2},
    {CaseSc, "colAlternance", "FicImpServiceClasseAlternance", 1, 198, 20, 92, 3},
    {CaseSc, "colOccupation", "FicImpServiceClasseOccupation", 1, 292, 20, 94, 4},
    {CaseSc, "colHEff", "FicImpServiceClasseHEff", 1, 388, 20, 124, 5},
    {CaseSc, "colNAssuree", "FicAffServiceProfesseurNonAssure", 1, 12, 40, 200, 6},
};

}  // namespace

const TDeclarationListeRessource DeclarationServiceClasse{
    "TFicheImpServiceClasse",
    0,
    0,
    "FicImpServiceClasseServicesDesClasses",
    "FicImpServiceClasseImpressionServiceDesClasses",
    553,
    497,
    false,
    false,
    nullptr,
    nullptr,
};

// Differs from the declaration above by one number, 478 for 497: the box left out is the one on
// the second line of its group.
const TDeclarationListeRessource DeclarationServiceClasseSansNonAssure{
    "TFicheImpServiceClasse",
    0,
    0,
    "FicImpServiceClasseServicesDesClasses",
    "FicImpServiceClasseImpressionServiceDesClasses",
    553,
    478,
    false,
    false,
    nullptr,
    nullptr,
};

// The base is built before the members, so the parameter fonctionnalite can still be asked for the
// feature here; it is moved into the member afterwards. The spans point at constant arrays that
// live as long as the program.
TContenuServiceClasseImp::TContenuServiceClasseImp(TNetBase* base, IServicesClassesImp* services,
                                                   std::function<bool(std::string_view)> fonctionnalite,
                                                   std::int32_t basePrincipale)
    : TContenuMembreListe(base, groupesServiceClasse,
                          fonctionnalite && fonctionnalite("ServiceCoursNonAssure")
                              ? std::span<const TOMs>(optionsServiceClasse)
                              : std::span<const TOMs>(optionsServiceClasse).first(6)),
      Services(services), Fonctionnalite(std::move(fonctionnalite)), BasePrincipale(basePrincipale) {}

std::string TContenuServiceClasseImp::TexteRefus(const TDeclarationListeRessource&, TNetBase*) {
  return Services == nullptr || Services->Lignes().empty() ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer")
                                                           : std::string();
}

bool* TContenuServiceClasseImp::ValeurOption(std::int32_t valeur) {
  // The order is that of the last numbers in optionsServiceClasse. The pointers lead into Options,
  // so a write through them changes what PreparerDemande and LignesListe read; a value outside 0
  // to 6 gives null.
  bool* options[] = {&Options.UnePageParClasse, &Options.Modalite,         &Options.CoursAvec, &Options.Alternance,
                     &Options.Occupation,       &Options.HeuresEffectives, &Options.NonAssure};
  return valeur >= 0 && valeur < 7 ? options[valeur] : nullptr;
}

void TContenuServiceClasseImp::PreparerDemande(TDemandeListeRessource&) {
  if (Imprimable != nullptr) Imprimable->Colonnes = ColonnesServiceClasse(Options, Fonctionnalite);
}

std::vector<TLigneListeRessource> TContenuServiceClasseImp::LignesListe(std::int32_t) {
  if (Imprimable == nullptr || Services == nullptr) return {};
  // A run writing one document per class puts each class on its pages; the option stays saved.
  const bool unePage = Options.UnePageParClasse || Imprimable->EstUnDocumentParRessource();
  // LignesParPage decides where pages are filled, whereas DessinerCase finds a page's foot with
  // NombreLignesParPage; the two have to agree for the bottom borders to fall on the last rows.
  return LignesServiceClasse(Services->Lignes(), unePage, Imprimable->LignesParPage, BasePrincipale, Couleurs);
}

}  // namespace brevanor
