/*
 * Lays out the subject couples of each class as a grid of crosses and maximum hours. The row
 * builder borrows the display's table, refills it class by class and produces titles, headings and
 * one or two rows per couple, noting the longest subject label on the way. LignesListe then
 * measures two characters and hands these sizes to the printable, which needs them before it can
 * define its eight columns. Drawing goes by row kind; in couple rows, Ligne tells a single row (0)
 * from the first (1) and second (2) of a pair, whose shared cells the first row draws for both.
 */
#include "print/lists/ContraintesClassesImp.h"

#include <algorithm>
#include <cmath>

#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/Matieres.h"
#include "platform/Texte.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableContraintesClasses, TImprimableListeRessources)

std::size_t TAffichageContraintesClassesTable::Remplir(std::uint32_t classe) {
  // The table belongs to the display and may hold its own couples or those of the previous class.
  Table.Vider();
  Table.Remplir(Base, classe, AfficherUniquement);
  if (Table.Nombre() > 0) Table.CalculerCles(Base, ColonneTri, PasParJour, {classe});
  // The old position pointed into rows that are gone.
  Position = 0;
  return Table.Nombre();
}

// Pushes a full copy, as the next Remplir overwrites the table in place. Copies are stacked, so a
// loan inside another one gives back the right state.
void TAffichageContraintesClassesTable::Garder() { Pile.emplace_back(Table, Position); }

// Gives back the latest copy and drops it; without a matching Garder nothing changes. The table
// can be moved out because its entry is removed right after.
void TAffichageContraintesClassesTable::Rendre() {
  if (Pile.empty()) return;
  Table = std::move(Pile.back().first);
  Position = Pile.back().second;
  Pile.pop_back();
}

namespace {

// Kinds 0 to 2 are the three incompatibilities; the loops and the mark indexes below rely on
// succession coming just after them.
constexpr std::uint8_t genreSuccessionContraintes = 3, genreMaxDemiJContraintes = 4, genreMaxJContraintes = 5;

// Set means exactly one constraint in the list: none, or several, count as not set. This also lets
// contraintesMaximum take the front element without a further check.
bool contraintesPose(const TPaireContraintesClasse& p, std::uint8_t sens, std::uint8_t genre) {
  return p.Liste(sens, genre).size() == 1;
}

std::string contraintesMaximum(TNetBase* base, const TPaireContraintesClasse& p, std::uint8_t genre) {
  if (!contraintesPose(p, Sens1, genre)) return "-";
  return CouperTexteListe(TContrainteMatiereClasse::TexteMaxHeures(base, p.Liste(Sens1, genre).front()), 5);
}

// Adds four rows: title, blank, and two heading rows. The page-break test in
// LignesContraintesClasses depends on that number.
void titresContraintes(TPagesListe& pages, std::uint32_t classe, const std::string& nom, bool trait, bool suite) {
  const auto ajouter = [&](std::int32_t sorte) -> TLigneListeRessource& {
    TLigneListeRessource& l = pages.Ajouter();
    l.Sorte = sorte;
    l.Ressource = classe;
    l.GenreImp = GenreImpClasse;
    return l;
  };
  std::string titre = TraduireOuCle("FicImpRessourceClasseContraintesTitreListe") + " " + nom;
  // Trailing spaces are removed so that one space precedes the continuation word, even after an
  // empty class name.
  if (suite) {
    while (!titre.empty() && titre.back() == ' ') titre.pop_back();
    titre += " " + TraduireOuCle("FicImpStructureMEFServicesSuite");
  }
  TLigneListeRessource& t = ajouter(SorteTitreContraintes);
  t.Style = StyleGras;
  t.Marque = trait;
  t.Textes = {CouperTexteListe(titre, 200)};
  // Gives the title its second line: the title cell is stretched over this row, which draws
  // nothing itself.
  ajouter(SorteBlancheContraintes).Etendue = 0;
  TLigneListeRessource& e1 = ajouter(SorteEnTete1Contraintes);
  e1.Style = StyleGras;
  e1.Fond = clSilver;
  e1.Textes = {TraduireOuCle("FicAffContrainteClasseMatiere1"), TraduireOuCle("FicAffContrainteClasseMatiere2")};
  TLigneListeRessource& e2 = ajouter(SorteEnTete2Contraintes);
  e2.Style = StyleGras;
  e2.Fond = clSilver;
}

}  // namespace

TLignesContraintesClasses LignesContraintesClasses(TNetBase* base, IAffichageContraintesClassesImp& affichage,
                                                   const std::vector<std::uint32_t>& classes, bool uneClasseParPage,
                                                   std::int32_t lignesParPage) {
  TLignesContraintesClasses resultat;
  TPagesListe pages(lignesParPage, SorteBlancheContraintes);
  // Taken before the first Remplir, which destroys the display's own content, and held until the
  // function is left.
  const TPorteeEmprunt<IAffichageContraintesClassesImp> portee(affichage);
  // Besides giving the label, records the longest one, which later sets the width of the subject
  // columns. Length is counted in characters and not bytes, so accented letters count once.
  const auto libelle = [&](std::uint32_t matiere) {
    std::string t = CouperTexteListe(TMatiere::LibelleDe(base, matiere), 50);
    resultat.LongueurMatieres =
        std::max(resultat.LongueurMatieres, static_cast<std::int32_t>(platform::NombreCaracteres(t)));
    return t;
  };
  for (std::uint32_t classe : classes) {
    const std::size_t t = affichage.Remplir(classe);
    // A class without couples leaves no trace: no title and, with one class per page, no empty
    // page.
    if (t == 0) continue;
    const std::string nom = TAccesClasses::GetNom(base, classe);
    bool trait = false;
    if (pages.Nombre() > 1 && !uneClasseParPage) {
      // The title block alone takes 4 rows, so with 4 or fewer left no couple could follow it on
      // the page. Further up the page, a rule above the title separates the class from the
      // previous one.
      if (pages.Restantes() <= 4)
        pages.CompleterPage();
      else if (!pages.EnHautDePage())
        trait = true;
    }
    titresContraintes(pages, classe, nom, trait, false);
    // The callback refers to locals of this turn of the loop, so it is cleared below before they
    // disappear.
    pages.TitresSuite = [&](TPagesListe& p) { titresContraintes(p, classe, nom, false, true); };
    for (std::size_t k = 0; k < t; ++k) {
      const TPaireContraintesClasse* p = affichage.Couple(k);
      if (p == nullptr) continue;
      const bool deux = p->MatiereA != p->MatiereB;
      // Asked before the first of the two rows is added; afterwards the page could already break
      // between them.
      if (deux) pages.GarderEnsemble(2);
      TLigneListeRessource& l = pages.Ajouter();
      l.Sorte = SorteCoupleContraintes;
      l.Ressource = classe;
      l.GenreImp = GenreImpClasse;
      // 0 for a couple of one subject with itself, 1 for the upper row of a pair; the lower row
      // gets 2.
      l.Ligne = deux ? 1 : 0;
      const std::string a = libelle(p->MatiereA);
      l.Textes = {a, deux ? libelle(p->MatiereB) : a, contraintesMaximum(base, *p, genreMaxDemiJContraintes),
                  contraintesMaximum(base, *p, genreMaxJContraintes)};
      // Valeurs 0 to 2 are the incompatibilities and 3 the succession from A to B.
      for (std::uint8_t g = 0; g <= genreSuccessionContraintes; ++g) l.Valeurs.push_back(contraintesPose(*p, Sens1, g));
      if (deux) {
        TLigneListeRessource& s = pages.Ajouter();
        s.Sorte = SorteCoupleContraintes;
        s.Ressource = classe;
        s.GenreImp = GenreImpClasse;
        s.Ligne = 2;
        s.Textes = {libelle(p->MatiereB), a, {}, {}};
        // The lower row carries only the succession from B to A. The incompatibilities and
        // maximums hold for the pair and are drawn once, from the upper row.
        s.Valeurs = {0, 0, 0, contraintesPose(*p, Sens2, genreSuccessionContraintes)};
      }
      // The couple has just filled the page, so the next one needs the titles again. After the
      // last couple they are not added, or a page would carry headings with nothing under them.
      if (pages.EnHautDePage() && k + 1 < t) titresContraintes(pages, classe, nom, false, true);
    }
    pages.TitresSuite = nullptr;
    if (uneClasseParPage) pages.CompleterPage();
  }
  resultat.Lignes = std::move(pages.Lignes);
  return resultat;
}

// ---- The printable

void TImprimableContraintesClasses::DefinirColonnes() {
  // Without the measured widths no column is defined, so LignesListe has to run first.
  if (LargeurChiffre <= 0 || LargeurW <= 0) return;
  std::int32_t c = static_cast<std::int32_t>(std::floor(6.0 * LargeurChiffre));
  std::int32_t s = static_cast<std::int32_t>(std::floor(0.58 * LongueurMatieres * LargeurW));
  const std::int32_t u = static_cast<std::int32_t>(LargeurImprimable() * 10);
  // With u = 1900, c = 108 and s = 913, the need is 2474: c stays 108, being under 1900 / 8 = 237,
  // and s becomes (1900 - 756) / 2 = 572. Reserving seven constraint widths for six columns leaves
  // some slack, and the limit of u / 8 keeps the subject columns from shrinking to nothing.
  if (u < 2 * s + 6 * c) {
    c = std::min(c, u / 8);
    s = (u - 7 * c) / 2;
  }
  LargeurMatiere = s;
  LargeurContrainte = c;
  // Columns 1 and 2 hold the subjects, 3 to 5 the incompatibilities, 6 the succession, 7 and 8 the
  // maximums per half-day and per day.
  for (std::int32_t k = 1; k <= 8; ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& cv) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCellule(k, ligne, r, cv);
        },
        k <= 2 ? s : c);
}

// The cross sits in a square one line high, or as wide as the cell if that is less. In a merged
// cell it is lowered by half its side: with lines of 40 and a width of 108, the square of 40
// starts 34 from the left and 20 from the top, centred over both lines. In colour, nothing is
// drawn when no image is available.
void TImprimableContraintesClasses::DessinerCroix(TCanevasImp& c, const TRect& r, bool deuxLignes) {
  const std::int32_t cote = std::min(BlocCourant() != nullptr ? BlocCourant()->HauteurLigne : r.Hauteur(), r.Largeur());
  const std::int32_t gauche = r.Left + (r.Largeur() - cote) / 2;
  const std::int32_t haut = r.Top + (deuxLignes ? cote / 2 : 0);
  const TRect carre{gauche, haut, gauche + cote, haut + cote};
  if (EstNoirEtBlanc()) {
    AppliquerPolice(c, clBlack, 0);
    DessinerTexte(c, carre, "", false, DT_CENTER | DT_VCENTER, "X");
  } else if (const IImageImp* image = Image ? Image("CocheCroixRouge") : nullptr) {
    DessinerImage(c, carre, clWhite, false, image);
  }
}

void TImprimableContraintesClasses::DessinerCellule(std::int32_t k, std::int32_t ligne, const TRect& cellule,
                                                    TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  if (l.Sorte == SorteBlancheContraintes) return;
  const TOptionsImprimableOldListe& o = GetOptionsOldListe();
  // The last line of the page, counted from 0 with the heading lines included; merged cells are
  // cut there.
  const std::int32_t derniere = o.NombreLignesEnTete + o.NombreLignesParPage - 1;
  const auto police = [&](std::int32_t moins) {
    AppliquerPolice(c, clBlack, l.Style);
    c.Police.SetTaille(std::max(c.Police.Taille() - moins, 1));
  };
  const auto deuxLignes = [&](TRect& r) { EtendueLignes(r, ligne, std::min(ligne + 1, derniere)); };
  const auto texte = [&](std::size_t i) { return i < l.Textes.size() ? std::string_view(l.Textes[i]) : std::string_view(); };
  // The background goes first and the borders last, so that neither the fill nor the text covers
  // them. The text is only read during the call, which lets callers pass a temporary translated
  // string.
  const auto encadre = [&](const TRect& r, TColor fond, std::uint8_t cotes, std::string_view t, std::uint32_t format) {
    DessinerFond(c, r, true, fond);
    DessinerTexte(c, r, ".", true, format, t);
    DessinerBordures(c, r, clBlack, cotes);
  };
  constexpr std::uint8_t tous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
  TRect r = cellule;
  switch (l.Sorte) {
    case SorteTitreContraintes: {
      // Column 1 draws the title across all eight columns and the blank row below; the others must
      // leave it alone.
      if (k != 1) return;
      EtendueColonnes(r, 1, 8);
      deuxLignes(r);
      police(1);
      DessinerFond(c, r, true, clWhite);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(0));
      if (l.Marque) DessinerBordures(c, r, clBlack, BordureHaut);
      return;
    }
    case SorteEnTete1Contraintes: {
      // The subject headings cover both heading rows, which is why the second one skips columns 1
      // and 2.
      if (k <= 2) {
        police(1);
        deuxLignes(r);
        encadre(r, l.Fond, tous, texte(static_cast<std::size_t>(k - 1)), DT_CENTER | DT_VCENTER);
        return;
      }
      police(2);
      if (k == 3) {
        EtendueColonnes(r, 3, 5);
        encadre(r, l.Fond, tous, TraduireOuCle("FicAffContrainteClasseIncompatibilite"), DT_CENTER | DT_VCENTER);
      } else if (k == 6) {
        // Left open at the bottom, while the second heading row leaves its top open: the two cells
        // read as one box with two lines of text.
        encadre(r, l.Fond, BordureHaut | BordureDroite | BordureGauche,
                TraduireOuCle("FicImpRessourceClasseContraintesAbrevSuccession"), DT_CENTER | DT_VCENTER);
      } else if (k == 7) {
        EtendueColonnes(r, 7, 8);
        encadre(r, l.Fond, tous, TraduireOuCle("FicAffContrainteClasseMaxHoraire"), DT_CENTER | DT_VCENTER);
      }
      return;
    }
    case SorteEnTete2Contraintes: {
      if (k <= 2) return;
      static constexpr const char* cles[] = {"FicAffContrainteClasseDemiJ", "FicAffContrainteClasseJ",
                                             "FicAffContrainteClasse2J",
                                             "FicImpRessourceClasseContraintesAbrevInterdit",
                                             "FicAffContrainteClasseDemiJ", "FicAffContrainteClasseJ"};
      police(1);
      encadre(r, l.Fond, k == 6 ? BordureDroite | BordureBas | BordureGauche : tous,
              TraduireOuCle(cles[k - 3]), DT_CENTER | DT_VCENTER);
      return;
    }
    default: break;
  }
  // A couple line.
  police(1);
  const std::int32_t etat = l.Ligne;
  const auto marque = [&](std::size_t i) { return i < l.Valeurs.size() && l.Valeurs[i] != 0; };
  if (k <= 2) {
    // The upper row paints the background and frame of both lines, and the lower row only adds its
    // text. Filling again from the lower row would cut the pair's frame in two.
    if (etat != 2) {
      TRect fond = r;
      if (etat == 1) deuxLignes(fond);
      DessinerFond(c, fond, true, l.Fond);
      DessinerBordures(c, fond, clBlack, tous);
    }
    AppliquerPolice(c, clBlack, l.Style);
    c.Police.SetTaille(std::max(c.Police.Taille() - 1, 1));
    DessinerTexte(c, r, ".", true, DT_VCENTER, texte(static_cast<std::size_t>(k - 1)));
    return;
  }
  // Succession depends on the order of the subjects, so this column alone keeps a separate cell
  // for each row of a pair.
  if (k == 6) {
    DessinerFond(c, r, true, l.Fond);
    if (marque(3)) DessinerCroix(c, r, false);
    DessinerBordures(c, r, clBlack, tous);
    return;
  }
  // The remaining cells were already drawn over this line by the upper row.
  if (etat == 2) return;
  if (etat == 1) deuxLignes(r);
  DessinerFond(c, r, true, l.Fond);
  if (k <= 5) {
    if (marque(static_cast<std::size_t>(k - 3))) DessinerCroix(c, r, etat == 1);
  } else {
    const std::string_view v = texte(k == 7 ? 2 : 3);
    // A single character, such as the dash for no maximum, is centred; longer values are aligned
    // right.
    DessinerTexte(c, r, ".", true, (platform::NombreCaracteres(v) == 1 ? DT_CENTER : DT_RIGHT) | DT_VCENTER, v);
  }
  DessinerBordures(c, r, clBlack, tous);
}

// ---- The dialog

namespace {

using TGMc = IContenuListeRessource::TGroupeMembre;
using TOMc = IContenuListeRessource::TOptionMembre;

constexpr TGMc groupesContraintes[] = {{"GroupBoxDisposition", "WinImpressionDisposition", 8, 8, 520}};
constexpr TOMc optionsContraintes[] = {{IContenuListeRessource::TGenreControleMembre::Case, "CheckBoxUneClasseParPage",
                                        "FicImpRessourceClasseContraintesUneClasseParPage", 0, 12, 20, 480, 0}};

}  // namespace

const TDeclarationListeRessource DeclarationContraintesClasses{
    "TFicheImpRessourceClasseContraintes",
    0,
    0,
    "FicImpRessourceMatiereContraintesListeDesContraintes",
    "FicImpRessourceMatiereContraintesTitreFenetre",
    553,
    478,
    false,
    false,
    "WinImpressionAucuneDonneeAImprimer",
    nullptr,
};

TContenuContraintesClassesImp::TContenuContraintesClassesImp(TNetBase* base, ISourcesRessourcesImp& sources,
                                                             IAffichageContraintesClassesImp& affichage)
    : TContenuMembreListe(base, groupesContraintes, optionsContraintes), Sources(sources), Affichage(affichage) {}

std::array<std::uint32_t, 3> TContenuContraintesClassesImp::Comptes() { return ComptesClassesEtParties(Sources); }

std::vector<TLigneListeRessource> TContenuContraintesClassesImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr || Rapport == nullptr) return {};
  std::vector<std::uint32_t> classes;
  // The choice yields class parts too, but the grid exists for whole classes only.
  for (const TRessourceImp& r : RessourcesClassesEtParties(Sources, choix))
    if (r.second == GenreImpClasse) classes.push_back(r.first);
  // Printing one document per resource forces the page break, whatever the option says.
  const bool uneParPage = UneClasseParPage || Imprimable->EstUnDocumentParRessource();
  TLignesContraintesClasses l =
      LignesContraintesClasses(Base, Affichage, classes, uneParPage, Imprimable->LignesParPage);
  {
    TMesureListe mesure(*Rapport);
    Imprimable->LargeurChiffre = mesure.Largeur("9");
    Imprimable->LargeurW = mesure.Largeur("W");
  }
  // Set with the two widths above before the columns are defined, as the three together decide how
  // wide they are.
  Imprimable->LongueurMatieres = l.LongueurMatieres;
  return std::move(l.Lignes);
}

// Without stored properties the option returns to false and does not keep its previous value.
void TContenuContraintesClassesImp::LireOptions(const TProprietes* sac) {
  UneClasseParPage = sac != nullptr && sac->LireBooleen(CleUneClasseParPage, false);
}
void TContenuContraintesClassesImp::EcrireOptions(TProprietes& sac) {
  // A copy is handed over, so writing cannot alter the option.
  bool v = UneClasseParPage;
  sac.EchangerBooleen(CleUneClasseParPage, v, seEcrire);
}

}  // namespace brevanor
