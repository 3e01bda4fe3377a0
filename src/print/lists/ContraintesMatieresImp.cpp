/*
 * Turns couples of subjects into printable rows, then draws them cell by cell as a table of eight
 * columns. The content object asks the dialog for the couples of the chosen data, lays them out in
 * pages with their headings, and measures two characters from which the column widths are later
 * worked out. Drawing relies on the row kinds, texts and flags stored at layout. The dialog's
 * state is shared: building the rows moves it from couple to couple, so it is kept and given back
 * around that work.
 */
#include "print/lists/ContraintesMatieresImp.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/Matieres.h"
#include "platform/Texte.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableContraintesMatieres, TImprimableListeRessources)

// ---- The dialog borrowed

std::vector<std::uint32_t> TDialogueContraintesMatieresEtat::MatieresAppariees(std::uint32_t matiere) {
  return ConstruireListeMatieresB(Base, matiere);
}

// The subjects are sorted as pairs of label rank and number, so equal ranks fall back on the
// number and the order is the same from run to run.
std::vector<std::uint32_t> TDialogueContraintesMatieresEtat::MatieresAvecContraintes() {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> rangs;
  (void)TMatiere::PourChaque(Base, 0, [&](std::uint32_t m, const TypeMatiere&) {
    if (!ConstruireListeMatieresB(Base, m).empty()) rangs.emplace_back(TMatiere::RangLibelle(Base, m), m);
    return false;
  });
  std::sort(rangs.begin(), rangs.end());
  std::vector<std::uint32_t> r;
  r.reserve(rangs.size());
  for (const auto& [rang, m] : rangs) r.push_back(m);
  return r;
}

// The reference returned points into the dialog's state, so the next Remplir or a Rendre changes
// what it shows; a caller that needs the rows longer copies them.
const std::vector<TLigneContrainteClasse>& TDialogueContraintesMatieresEtat::Remplir(std::uint32_t a,
                                                                                     std::uint32_t b) {
  Etat.MatiereA = a;
  Etat.MatiereB = b;
  Etat.ColonneTri = TriSurClasse;
  ConstruireLignesClasses(Base, Etat);
  return Etat.Lignes;
}

// Kept states form a stack, so nested borrowings unwind in reverse order. Without a matching
// Garder nothing changes.
void TDialogueContraintesMatieresEtat::Rendre() {
  if (Pile.empty()) return;
  Etat = std::move(Pile.back());
  Pile.pop_back();
}

// A choice other than the first two means the whole list. Couples are not merged: if 3 is paired
// with 7 and 7 with 3, that list holds both (3, 7) and (7, 3).
std::vector<std::pair<std::uint32_t, std::uint32_t>> CouplesContraintesMatieres(IDialogueContraintesMatieresImp& d,
                                                                                std::int32_t choix) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> r;
  const std::uint32_t a = d.MatiereA();
  if (choix == ChoixSelection) {
    if (a != 0 && d.MatiereB() != 0) r.emplace_back(a, d.MatiereB());
  } else if (choix == ChoixExtraction) {
    if (a != 0)
      for (std::uint32_t b : d.MatieresAppariees(a)) r.emplace_back(a, b);
  } else {
    for (std::uint32_t m : d.MatieresAvecContraintes())
      for (std::uint32_t b : d.MatieresAppariees(m)) r.emplace_back(m, b);
  }
  return r;
}

std::array<std::uint32_t, 3> ComptesContraintesMatieres(IDialogueContraintesMatieresImp& d) {
  const std::uint32_t a = d.MatiereA();
  std::array<std::uint32_t, 3> n{a != 0 ? 1u : 0u, 0, 0};
  if (a != 0) n[1] = static_cast<std::uint32_t>(d.MatieresAppariees(a).size());
  for (std::uint32_t m : d.MatieresAvecContraintes())
    n[2] += static_cast<std::uint32_t>(d.MatieresAppariees(m).size());
  return n;
}

// ---- The rows

namespace {

// Adds four rows: title, blank and two heading rows. The title is drawn over the blank row as
// well, and the second heading row carries no text because DessinerCellule picks its labels by
// column.
void titresMatieres(TPagesListe& pages, const std::string& titre, bool trait, bool suite) {
  std::string t = titre;
  if (suite) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    t += " " + TraduireOuCle("FicImpStructureMEFServicesSuite");
  }
  TLigneListeRessource& l = pages.Ajouter();
  l.Sorte = SorteTitreMatieres;
  l.Style = StyleGras;
  l.Marque = trait;
  l.Textes = {CouperTexteListe(t, 200)};
  pages.Ajouter().Sorte = SorteBlancheMatieres;
  pages.Lignes.back().Etendue = 0;
  TLigneListeRessource& e1 = pages.Ajouter();
  e1.Sorte = SorteEnTete1Matieres;
  e1.Style = StyleGras;
  e1.Fond = clSilver;
  e1.Textes = {CouperTexteListe(TraduireOuCle("FicContrainteMatiereClasseClasse"), 30)};
  TLigneListeRessource& e2 = pages.Ajouter();
  e2.Sorte = SorteEnTete2Matieres;
  e2.Style = StyleGras;
  e2.Fond = clSilver;
}

}  // namespace

TLignesContraintesMatieres LignesContraintesMatieres(TNetBase* base, IDialogueContraintesMatieresImp& dialogue,
                                                     const std::vector<std::pair<std::uint32_t, std::uint32_t>>& couples,
                                                     bool unCoupleParPage, std::int32_t lignesParPage) {
  TLignesContraintesMatieres resultat;
  TPagesListe pages(lignesParPage, SorteBlancheMatieres);
  // Placed before the first Remplir so that the dialog's own couple and table come back whichever
  // way the function is left.
  const TPorteeEmprunt<IDialogueContraintesMatieresImp> portee(dialogue);
  for (const auto& [a, b] : couples) {
    const std::vector<TLigneContrainteClasse> classes = dialogue.Remplir(a, b);
    if (classes.empty()) continue;
    bool trait = false;
    // A heading takes four rows, so unless each couple has its own page, one starts here only if a
    // class line fits too: with 5 rows left it starts, with 4 the page is filled up first. A rule
    // separates it from the couple above except at the top of a page.
    if (pages.Nombre() >= 2) {
      if (unCoupleParPage || pages.Restantes() > 4)
        trait = !unCoupleParPage && !pages.EnHautDePage();
      else
        pages.CompleterPage();
    }
    const std::string titre = TraduireOuCle("FicImpRessourceMatiereContraintesContraintes") + " " +
                              (a == b ? TMatiere::LibelleDe(base, a)
                                      : TMatiere::LibelleDe(base, a) + " / " + TMatiere::LibelleDe(base, b));
    titresMatieres(pages, titre, trait, false);
    for (std::size_t k = 0; k < classes.size(); ++k) {
      const TLigneContrainteClasse& c = classes[k];
      TLigneListeRessource& l = pages.Ajouter();
      l.Sorte = SorteClasseMatieres;
      l.Ressource = c.Classe;
      const std::string nom = CouperTexteListe(TAccesClasses::GetNom(base, c.Classe), 30);
      resultat.LongueurClasses =
          std::max(resultat.LongueurClasses, static_cast<std::int32_t>(platform::NombreCaracteres(nom)));
      l.Textes = {nom, CouperTexteListe(TexteCelluleHeures(base, c.Contraintes[PremiereColonneHeures]), 5),
                  CouperTexteListe(TexteCelluleHeures(base, c.Contraintes[PremiereColonneHeures + 1]), 5)};
      for (std::size_t i = 0; i < PremiereColonneHeures; ++i) l.Valeurs.push_back(c.Contraintes[i] != 0 ? 1 : 0);
      // The row just added may have filled the page; the heading is then repeated with the
      // continuation mark. The test on k keeps a heading from being added after the last class
      // with nothing under it.
      if (pages.EnHautDePage() && k + 1 < classes.size()) titresMatieres(pages, titre, false, true);
    }
    if (unCoupleParPage) pages.CompleterPage();
  }
  resultat.Lignes = std::move(pages.Lignes);
  return resultat;
}

// ---- The printable

void TImprimableContraintesMatieres::DefinirColonnes() {
  // Without the measures made by LignesListe there is nothing to size the columns from, so none is
  // declared.
  if (LargeurChiffre <= 0 || LargeurW <= 0) return;
  // A constraint column is six digits wide and the class column 0.58 of a W per character, for at
  // least 7 characters. With 20 for a digit, 30 for a W and 7 characters, that gives 120 and 121.
  std::int32_t c = static_cast<std::int32_t>(std::floor(6.0 * LargeurChiffre));
  std::int32_t s = static_cast<std::int32_t>(std::floor(0.58 * std::max(LongueurClasses, 7) * LargeurW));
  const std::int32_t u = static_cast<std::int32_t>(LargeurImprimable() * 10);
  // When the columns do not fit, a constraint column is limited to an eighth of the width and the
  // class column takes the rest. For a width of 1900 and constraint columns of 300, they shrink to
  // 237 and the class column gets 1900 - 1659 = 241.
  if (u < s + 7 * c) {
    c = std::min(c, u / 8);
    s = u - 7 * c;
  }
  LargeurClasse = s;
  LargeurContrainte = c;
  for (std::int32_t k = 1; k <= 8; ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& cv) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCellule(k, ligne, r, cv);
        },
        k == 1 ? s : c);
}

// Called for one column at a time. The first column of a merged cell draws the whole span and the
// others return at once, otherwise they would paint over it.
void TImprimableContraintesMatieres::DessinerCellule(std::int32_t k, std::int32_t ligne, const TRect& cellule,
                                                     TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  if (l.Sorte == SorteBlancheMatieres) return;
  const TOptionsImprimableOldListe& o = GetOptionsOldListe();
  // Last line of the page, counted from 0: 2 header lines and 40 rows give 41. A cell two lines
  // high is stopped there.
  const std::int32_t derniere = o.NombreLignesEnTete + o.NombreLignesParPage - 1;
  const auto deuxLignes = [&](TRect& r) { EtendueLignes(r, ligne, std::min(ligne + 1, derniere)); };
  const auto texte = [&](std::size_t i) { return i < l.Textes.size() ? std::string_view(l.Textes[i]) : std::string_view(); };
  constexpr std::uint8_t tous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
  const auto encadre = [&](const TRect& r, TColor fond, std::string_view t, std::uint32_t format) {
    AppliquerPolice(c, clBlack, l.Style);
    DessinerFond(c, r, true, fond);
    DessinerTexte(c, r, ".", true, format, t);
    DessinerBordures(c, r, clBlack, tous);
  };
  TRect r = cellule;
  switch (l.Sorte) {
    case SorteTitreMatieres:
      if (k != 1) return;
      EtendueColonnes(r, 1, 8);
      deuxLignes(r);
      AppliquerPolice(c, clBlack, l.Style);
      DessinerFond(c, r, true, clWhite);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(0));
      if (l.Marque) DessinerBordures(c, r, clBlack, BordureHaut);
      return;
    case SorteEnTete1Matieres:
      // The class heading is two lines high and covers column 1 of the second heading row, which
      // therefore draws nothing there. The groups span columns 2 to 4, 5 to 6 and 7 to 8.
      if (k == 1) {
        deuxLignes(r);
        encadre(r, l.Fond, texte(0), DT_CENTER | DT_VCENTER);
      } else if (k == 2 || k == 5 || k == 7) {
        EtendueColonnes(r, k, k == 2 ? 4 : k + 1);
        encadre(r, l.Fond,
                TraduireOuCle(k == 2   ? "FicContrainteMatiereClasseIncompatibilite"
                              : k == 5 ? "FicContrainteMatiereClasseSI"
                                       : "FicContrainteMatiereClasseMaxHoraire"),
                DT_CENTER | DT_VCENTER);
      }
      return;
    case SorteEnTete2Matieres: {
      if (k == 1) return;
      // Labels of columns 2 to 8, found at k - 2; a column added to the table needs its label
      // here.
      static constexpr const char* cles[] = {"FicContrainteMatiereClasseDemiJ", "FicContrainteMatiereClasseJ",
                                             "FicContrainteMatiereClasse2J",    "FicContrainteMatiereClasse12",
                                             "FicContrainteMatiereClasse21",    "FicContrainteMatiereClasseDemiJ",
                                             "FicContrainteMatiereClasseJ"};
      encadre(r, l.Fond, TraduireOuCle(cles[k - 2]), DT_CENTER | DT_VCENTER);
      return;
    }
    default: break;
  }
  // A class line.
  if (k == 1) {
    encadre(r, clWhite, texte(0), DT_VCENTER);
    return;
  }
  AppliquerPolice(c, clBlack, l.Style);
  DessinerFond(c, r, true, clWhite);
  // Column 2 reads index 0 and column 8 index 6. Indexes below PremiereColonneHeures are flags
  // shown as a cross; the others take texts 1 and 2, text 0 being the class name.
  const std::size_t i = static_cast<std::size_t>(k - 2);
  if (i < PremiereColonneHeures) {
    if (i < l.Valeurs.size() && l.Valeurs[i] != 0) DessinerMarque(r, c, "CocheCroixRouge");
  } else {
    const std::string_view v = texte(i == PremiereColonneHeures ? 1 : 2);
    DessinerTexte(c, r, ".", true, (platform::NombreCaracteres(v) == 1 ? DT_CENTER : DT_RIGHT) | DT_VCENTER, v);
  }
  DessinerBordures(c, r, clBlack, tous);
}

// ---- The dialog

namespace {

using TGMm = IContenuListeRessource::TGroupeMembre;
using TOMm = IContenuListeRessource::TOptionMembre;

constexpr TGMm groupesMatieres[] = {{"GroupBoxDisposition", "WinImpressionDisposition", 8, 8, 520}};
constexpr TOMm optionsMatieres[] = {{IContenuListeRessource::TGenreControleMembre::Case, "CheckBoxUnCoupleParPage",
                                     "FicImpRessourceMatiereContraintesUnCoupleParPage", 0, 12, 20, 480, 0}};

}  // namespace

const TDeclarationListeRessource DeclarationContraintesMatieres{
    "TFicheImpRessourceMatiereContraintes",
    0,
    0,
    "FicImpRessourceMatiereContraintesListeContraintes",
    "FicImpRessourceMatiereContraintesTitreFenetre",
    553,
    525,
    false,
    false,
    "WinImpressionPourImprimerContraintesMatieres",
    nullptr,
};

TContenuContraintesMatieresImp::TContenuContraintesMatieresImp(TNetBase* base, IDialogueContraintesMatieresImp& dialogue)
    : TContenuMembreListe(base, groupesMatieres, optionsMatieres), Dialogue(dialogue) {}

// An empty text means the print is accepted. The choice is not looked at, so printing the whole
// list also needs a first subject in the dialog.
std::string TContenuContraintesMatieresImp::TexteRefus(const TDeclarationListeRessource& d, TNetBase*) {
  return Dialogue.MatiereA() == 0 ? TraduireOuCle(d.CleRefus) : std::string();
}

// The page length has to be set on the printable beforehand, because the page breaks are worked
// out here. The widths stored on it afterwards are what DefinirColonnes reads.
std::vector<TLigneListeRessource> TContenuContraintesMatieresImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr || Rapport == nullptr) return {};
  TLignesContraintesMatieres l = LignesContraintesMatieres(Base, Dialogue, CouplesContraintesMatieres(Dialogue, choix),
                                                           UnCoupleParPage, Imprimable->LignesParPage);
  {
    TMesureListe mesure(*Rapport);
    Imprimable->LargeurChiffre = mesure.Largeur("9");
    Imprimable->LargeurW = mesure.Largeur("W");
  }
  Imprimable->LongueurClasses = l.LongueurClasses;
  return std::move(l.Lignes);
}

}  // namespace brevanor
