/*
 * Builds and draws two printed lists: the groups of classes and class parts, and the groups of
 * teachers with their students. Each runs in two stages. A row builder first turns resources into
 * a flat sequence of typed rows, using TPagesListe to decide page turns and repeated titles. The
 * printable then draws those rows cell by cell, choosing by the row's Sorte what each column
 * shows. The content classes at the end tie the stages to a dialog: they supply the resources for
 * the data choice, pass on the page option and store it. The text positions written by the
 * builders are the ones the drawing code reads, so both must change together.
 */
#include "print/lists/GroupesRessourcesImp.h"

#include <algorithm>
#include <array>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/ElevesRecherche.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/courses/Professeurs.h"
#include "platform/Collation.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "print/framework/ImpressionBloc.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/lists/PagesListe.h"
#include "ui/displays/models/GroupesDeRessource.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableGroupesDesClasses, TImprimableListeRessources)
BV_DEFINIR_CLASSE(TImprimableGroupesDesProfesseurs, TImprimableListeRessources)

namespace {

// Adds exactly three rows, the name and two title lines, which is the 3 that
// LignesGroupesDesClasses counts when it checks for room. With suite set, the name gets the
// continuation word, while the titles stay the same.
void titresGroupesRes(TPagesListe& pages, const TRessourceImp& r, const std::string& nom, bool suite) {
  TLigneListeRessource& n = pages.Ajouter();
  n.Sorte = SorteNomGroupesRes;
  n.Style = StyleGras;
  n.Ressource = r.first;
  n.GenreImp = static_cast<std::int16_t>(r.second);
  n.Textes = {suite ? nom + " " + TraduireOuCle("WinImpressionSuite") : nom};
  // The second title row leaves its first text empty so that text k belongs to column k. Its
  // column 0 is covered by the group title, which is drawn from the row above over both lines.
  for (std::int32_t s : {SorteTitre1GroupesRes, SorteTitre2GroupesRes}) {
    TLigneListeRessource& t = pages.Ajouter();
    t.Sorte = s;
    t.Style = StyleGras;
    t.Fond = clSilver;
    t.Ressource = r.first;
    if (s == SorteTitre1GroupesRes)
      t.Textes = {TraduireOuCle("WinConstGroupe"), TraduireOuCle("WinConstComposante")};
    else
      t.Textes = {std::string(), TraduireOuCle("WinConstClasse"), TraduireOuCle("WinConstPartition"),
                  TraduireOuCle("WinConstPartie"), TraduireOuCle("WinConstEffectif")};
  }
}

}  // namespace

// Each resource gets its heading rows, then one row per component of each of its groups. A
// resource without groups still prints its name and titles, and an empty resource list gives no
// rows.
std::vector<TLigneListeRessource> LignesGroupesDesClasses(TNetBase* base, const std::vector<TRessourceImp>& ressources,
                                                          bool uneParPage, std::int32_t lignesParPage) {
  TPagesListe pages(lignesParPage, SorteBlancheGroupesRes);
  // The whole year, whatever the display shows.
  const std::uint32_t annee = TInfosImpressionGroupesDeRessource(base).Periode;
  for (const TRessourceImp& r : ressources) {
    // Entries of another kind are dropped before any page is completed, so they leave no gap.
    if (r.second != GenreImpClasse && r.second != GenreImpPartie) continue;
    // The test for the top of the page keeps the first resource, or one that follows an exactly
    // full page, from leaving an empty page behind.
    if (uneParPage && !pages.EnHautDePage()) pages.CompleterPage();
    const std::string nom = r.second == GenreImpClasse ? TAccesClasses::GetNom(base, r.first)
                                                       : TAccesPartiesDeClasse::GetNomFormate(base, r.first, 2);
    // The name and its two title lines stay together: with only two lines left, the page is filled
    // up and the heading starts on the next one.
    if (pages.Restantes() < 3) pages.CompleterPage();
    titresGroupesRes(pages, r, nom, false);
    // This callback captures nom and r by reference, so it must not be used after the current turn
    // of the loop. That is why it is cleared at the end of the turn, before the next resource can
    // complete a page.
    pages.TitresSuite = [&](TPagesListe& p) { titresGroupesRes(p, r, nom, true); };
    // The resource pair holds the number first and the kind second, whereas the list takes the
    // kind first, hence the swap.
    TListeGroupeDeRessource liste(base, ModeGroupesClasses, annee, {r.second, r.first});
    for (liste.Premier(); !liste.Fini(); (void)liste.Suivant()) {
      const std::uint32_t n = liste.NombreComposantes();
      if (n == 0) continue;
      // A group can't be split, so it must fit on a page of its own below the three heading rows.
      // With 40 lines a page, 37 components pass (37 + 3 = 40) and 38 stop the print with a
      // message asking for a smaller font.
      if (static_cast<std::int32_t>(n) + 3 > pages.LignesParPage()) {
        std::string t;
        TraduireCle("ImprimableListe_RS_ReduisezPolice", t);
        throw EExceptionImpressionAnnoncee(t);
      }
      // The whole group is reserved before its first row is added; a page turn in the middle would
      // cut the merged cell that carries the group's name.
      pages.GarderEnsemble(static_cast<std::int32_t>(n));
      const std::string groupe = CouperTexteListe(liste.Nom(), 100);
      for (std::uint32_t i = 1; i <= n; ++i) {
        TypeAffichageComposantesDeGroupe c;
        if (!liste.Composante(i, c)) continue;
        TLigneListeRessource& l = pages.Ajouter();
        l.Sorte = SorteComposanteGroupesRes;
        l.Ressource = r.first;
        // The component's rank from 1 and the group's size travel with each row. DessinerCellule
        // needs both: rank 1 marks the row that draws the group's name, and the size gives the
        // height of that cell.
        l.Ligne = static_cast<std::int32_t>(i);
        l.Valeur = static_cast<std::int32_t>(n);
        l.Textes = {groupe, NomClasseComposante(base, c), NomPartitionComposante(base, c), NomPartieComposante(base, c),
                    EffectifComposante(base, c)};
      }
    }
    pages.TitresSuite = nullptr;
  }
  // A member of a local object isn't moved implicitly on return, so the explicit move avoids
  // copying all the rows.
  return std::move(pages.Lignes);
}

namespace {

// The group's classes, a part counting as its class, each once in class order.
std::string classesDuGroupeProf(TNetBase* base, std::uint32_t groupe) {
  // The pair puts the name first, so sorting goes by name and then by number. Two different
  // classes with the same name therefore both stay in the list, while a class reached through
  // several of its parts is listed once.
  std::vector<std::pair<std::string, std::uint32_t>> classes;
  (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe, [&](std::uint8_t genre, std::uint32_t c) {
    const std::uint32_t classe = genre == GenreImpPartie ? TAccesPartiesDeClasse::GetClasse(base, c) : c;
    // Only classes and parts are kept; for other kinds of component, the number in classe is not a
    // class and is ignored.
    if (genre == GenreImpClasse || genre == GenreImpPartie) classes.emplace_back(TAccesClasses::GetNom(base, classe), classe);
    return 0u;
  });
  std::sort(classes.begin(), classes.end());
  classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
  std::string t;
  // The separator goes before each name except the first, as in "6A, 6B".
  for (const auto& [nom, c] : classes) t += (t.empty() ? "" : ", ") + nom;
  return t;
}

// The students of every component, each once, in the order of the sort: its first column's keys,
// then its second's, then the names.
std::vector<std::uint32_t> elevesDuGroupeProf(TNetBase* base, std::uint32_t groupe, const TTriElevesGroupes& tri) {
  // A student may belong to several components of one group, so each number is looked up before it
  // is added. The result is in order of discovery until the sort below.
  std::vector<std::uint32_t> eleves;
  (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe, [&](std::uint8_t genre, std::uint32_t c) {
    for (std::uint32_t e : TRelationRessourceEleve::ElevesDeRessource(base, genre, c))
      if (std::find(eleves.begin(), eleves.end(), e) == eleves.end()) eleves.push_back(e);
    return 0u;
  });
  // The keys are worked out once per student here instead of at each comparison, since each one
  // may need reads from the base.
  struct TCles {
    std::array<std::string, 3> Cles;
    std::uint32_t Eleve;
  };
  std::vector<TCles> cles;
  for (std::uint32_t e : eleves) {
    TLigneColonnesEleves l{base, e, nullptr, nullptr};
    // Column 0 gives every student the same empty key, so the comparison falls through to the next
    // one. With the default sort the keys are the name, an empty text, then the name and first
    // name.
    const auto cle = [&](std::int32_t colonne) { return colonne != 0 ? CleTriEleve(l, colonne) : std::string(); };
    cles.push_back({{cle(tri.Colonne1), cle(tri.Colonne2), eleve::GetNomPrenom(base, e)}, e});
  }
  // Keys are compared in turn with the locale's collation, and the first difference decides.
  // Students equal on all three keep the order in which they were found.
  std::stable_sort(cles.begin(), cles.end(), [](const TCles& a, const TCles& b) {
    for (std::size_t k = 0; k < a.Cles.size(); ++k)
      if (const int c = platform::ComparerTexteLocale(a.Cles[k], b.Cles[k]); c != 0) return c < 0;
    return false;
  });
  // There is one key entry per student, so the list can be overwritten in place with the sorted
  // numbers.
  for (std::size_t i = 0; i < cles.size(); ++i) eleves[i] = cles[i].Eleve;
  return eleves;
}

}  // namespace

// Every teacher starts at the top of a page, and heading rows are added only once a group is
// found. A teacher without any group therefore adds no row, and the next one uses the same page.
std::vector<TLigneListeRessource> LignesGroupesDesProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                                              std::uint32_t periode, bool unGroupeParPage,
                                                              std::int32_t lignesParPage, const TTriElevesGroupes& tri) {
  TPagesListe pages(lignesParPage, SorteBlancheGroupesProf);
  for (std::uint32_t p : professeurs) {
    if (!pages.EnHautDePage()) pages.CompleterPage();
    const std::string nom = TAccesProfesseurs::GetNomFormate(base, p, 5);
    TListeGroupeDeRessource liste(base, ModeGroupesProfesseurs, periode, {GenreImpProfesseur, p});
    std::vector<std::uint32_t> vus;
    // Rank of the list's current row, counted from 1. It must advance on every turn, skipped rows
    // included, to stay level with the list's cursor; that is why it is incremented inside the
    // test itself.
    std::uint32_t rang = 0;
    for (liste.Premier(); !liste.Fini(); (void)liste.Suivant()) {
      TypeAffichageGroupeDeRessource g;
      if (!liste.Modele().GroupeDeRang(++rang, g)) continue;
      const std::string nomGroupe = g.Nom;
      const std::uint32_t groupe = g.Numero;
      // Rows without a group number are passed over, and so is a group already printed for this
      // teacher. The record of seen groups starts afresh for each teacher, so two teachers can
      // both show the same group.
      if (groupe == 0 || std::find(vus.begin(), vus.end(), groupe) != vus.end()) continue;
      vus.push_back(groupe);
      if (unGroupeParPage && !pages.EnHautDePage()) pages.CompleterPage();
      const std::string titre = CouperTexteListe(nomGroupe + " (" + classesDuGroupeProf(base, groupe) + ")", 200);
      // Serves both the first heading of a group and its repetition on a new page. The teacher's
      // name is added only at the top of a page, so a second group lower on the same page gets
      // just its own title.
      const auto titres = [&, p, groupe](TPagesListe& pg, bool suite) {
        const std::string plus = suite ? " " + TraduireOuCle("WinImpressionSuite") : std::string();
        if (pg.EnHautDePage()) {
          TLigneListeRessource& n = pg.Ajouter();
          n.Sorte = SorteProfesseurGroupesProf;
          n.Style = StyleGras;
          n.Ressource = p;
          n.GenreImp = GenreImpProfesseur;
          n.Textes = {nom + plus};
        }
        TLigneListeRessource& t = pg.Ajouter();
        t.Sorte = SorteGroupeGroupesProf;
        t.Style = StyleGras;
        t.Ressource = p;
        // Valeur carries the group's number in these rows, not a count of lines as in the list of
        // classes.
        t.Valeur = static_cast<std::int32_t>(groupe);
        t.Textes = {titre + plus};
      };
      // Three lines are the teacher's name, the group's title and a first student, so a title
      // isn't left alone at the foot of a page.
      if (pages.Restantes() < 3) pages.CompleterPage();
      titres(pages, false);
      pages.TitresSuite = [&](TPagesListe& pg) { titres(pg, true); };
      const std::vector<std::uint32_t> eleves = elevesDuGroupeProf(base, groupe, tri);
      if (eleves.empty()) {
        TLigneListeRessource& a = pages.Ajouter();
        a.Sorte = SorteAucunEleveGroupesProf;
        a.Ressource = p;
        a.Textes = {TraduireOuCle("FicImpGroupeEtComposanteAucunEleve")};
      }
      for (std::uint32_t e : eleves) {
        (void)pages.GarderEnsemble(1);
        TLigneListeRessource& l = pages.Ajouter();
        l.Sorte = SorteEleveGroupesProf;
        l.Ressource = p;
        l.Textes = {CouperTexteListe(eleve::GetNomPrenom(base, e), 100),
                    CouperTexteListe(TAccesClasses::GetNom(base, TRelationRessourceEleve::ClasseDEleve(base, e)), 100)};
      }
      // The callback refers to titres, nom and titre, which belong to this turn, and must be
      // dropped before they go out of scope.
      pages.TitresSuite = nullptr;
    }
  }
  return std::move(pages.Lignes);
}

// Widths are in units of ten times the printable width. The headcount gets its measured width,
// capped at a fifth of the total, and the four other columns share the rest equally. With u = 1900
// and a measure of 200, the columns are four of 425 and one of 200. LargeurEffectif is set by
// LignesListe, which has to run first: until then it is 0 and so is that column.
void TImprimableGroupesDesClasses::DefinirColonnes() {
  const std::int32_t u = static_cast<std::int32_t>(LargeurImprimable() * 10);
  const std::int32_t e = std::min(LargeurEffectif, u / 5);
  const std::int32_t reste = std::max(0, u - e) / 4;
  for (std::int32_t k = 0; k < 5; ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCellule(k, ligne, r, c);
        },
        k == 4 ? e : reste);
}

// Called once per cell of the current row. A cell that spans several columns or lines is drawn
// whole from its first cell, and the cells it covers return without drawing, otherwise they would
// paint over it.
void TImprimableGroupesDesClasses::DessinerCellule(std::int32_t k, std::int32_t ligne, const TRect& cellule,
                                                   TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  if (l.Sorte == SorteBlancheGroupesRes) return;
  constexpr std::uint8_t tous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
  const TOptionsImprimableOldListe& o = GetOptionsOldListe();
  // Last line a merged cell may reach, counting the header lines: 2 header lines and 40 rows give
  // 41. Both downward extensions are limited to it.
  const std::int32_t derniere = o.NombreLignesEnTete + o.NombreLignesParPage - 1;
  // A row with fewer texts than columns yields an empty text instead of a read past the end.
  const auto texte = [&](std::size_t i) { return i < l.Textes.size() ? std::string_view(l.Textes[i]) : std::string_view(); };
  // The background is filled first, because it would hide a text or borders drawn before it.
  const auto cadre = [&](const TRect& r, TColor fond, std::uint8_t style, std::string_view t, std::uint32_t format) {
    DessinerFond(c, r, true, fond);
    AppliquerPolice(c, clBlack, style);
    DessinerTexte(c, r, ".", true, format, t);
    DessinerBordures(c, r, clBlack, tous);
  };
  TRect r = cellule;
  switch (l.Sorte) {
    case SorteNomGroupesRes:
      if (k != 0) return;
      EtendueColonnes(r, 1, 5);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(0));
      return;
    case SorteTitre1GroupesRes:
      if (k == 0) {
        EtendueLignes(r, ligne, std::min(ligne + 1, derniere));
        cadre(r, clSilver, StyleGras, texte(0), DT_CENTER | DT_VCENTER);
      } else if (k == 1) {
        EtendueColonnes(r, 2, 5);
        cadre(r, clSilver, StyleGras, texte(1), DT_CENTER | DT_VCENTER);
      }
      return;
    case SorteTitre2GroupesRes:
      if (k > 0) cadre(r, clSilver, StyleGras, texte(static_cast<std::size_t>(k)), DT_CENTER | DT_VCENTER);
      return;
    default: break;
  }
  if (k == 0) {
    // The group's name at the top of its column over its component lines.
    if (l.Ligne != 1) return;
    EtendueLignes(r, ligne, std::min(ligne + l.Valeur - 1, derniere));
    cadre(r, clWhite, 0, texte(0), 0);
    return;
  }
  cadre(r, clWhite, 0, texte(static_cast<std::size_t>(k)), (k == 4 ? DT_RIGHT : 0) | DT_VCENTER);
}

// The class column takes what the division leaves over, so no unit is lost: for u = 1901, the rest
// is 1801, split into 600 and 1201.
void TImprimableGroupesDesProfesseurs::DefinirColonnes() {
  const std::int32_t u = static_cast<std::int32_t>(LargeurImprimable() * 10);
  const std::int32_t reste = std::max(0, u - 100);
  const std::int32_t largeurs[] = {50, 50, reste / 3, reste - reste / 3};
  for (std::int32_t k = 0; k < 4; ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCellule(k, r, c);
        },
        largeurs[k]);
}

// The indentation comes from the column in which each kind of row starts: the teacher in the
// first, the group in the second, the students and the notice of an empty group in the third. Each
// heading extends from there to the last column.
void TImprimableGroupesDesProfesseurs::DessinerCellule(std::int32_t k, const TRect& cellule, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  const auto texte = [&](std::size_t i) { return i < l.Textes.size() ? std::string_view(l.Textes[i]) : std::string_view(); };
  TRect r = cellule;
  switch (l.Sorte) {
    case SorteProfesseurGroupesProf:
      if (k != 0) return;
      EtendueColonnes(r, 1, 4);
      AppliquerPolice(c, clBlack, StyleGras);
      // The size is raised relative to the font just applied, so this has to follow
      // AppliquerPolice.
      c.Police.SetTaille(c.Police.Taille() + 2);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(0));
      return;
    case SorteGroupeGroupesProf:
      if (k != 1) return;
      EtendueColonnes(r, 2, 4);
      AppliquerPolice(c, clBlack, StyleGras);
      c.Police.SetTaille(c.Police.Taille() + 1);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(0));
      return;
    case SorteAucunEleveGroupesProf:
      if (k != 2) return;
      EtendueColonnes(r, 3, 4);
      AppliquerPolice(c, clBlack, 0);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(0));
      return;
    case SorteEleveGroupesProf:
      if (k < 2) return;
      AppliquerPolice(c, clBlack, 0);
      // The name followed by a dot leader cut to the cell.
      DessinerTexte(c, r, "", false, DT_VCENTER, k == 2 ? std::string(texte(0)) + std::string(200, '.') : std::string(texte(1)));
      return;
    default: return;
  }
}

namespace {

using TGMg = IContenuListeRessource::TGroupeMembre;
using TOMg = IContenuListeRessource::TOptionMembre;
constexpr TGMg groupesGroupesRes[] = {{"GroupBoxDisposition", "WinImpressionDisposition", 8, 8, 520}};
constexpr TOMg optionsGroupesRes[] = {{IContenuListeRessource::TGenreControleMembre::Case, "CheckBoxUneClasseParPage",
                                       "FicImpGroupeEtComposanteUneClasseParPage", 0, 12, 20, 480, 0}};
constexpr TOMg optionsGroupesProf[] = {{IContenuListeRessource::TGenreControleMembre::Case, "CheckBoxUneClasseParPage",
                                        "FicImpGroupeEtComposanteUnGroupeParPage", 0, 12, 20, 480, 0}};
// Both contents store their check box under this one key, although it means one class a page in
// one and one group a page in the other.
constexpr const char* cleSautAnticipe = "AutoriserSautPageAnticipe";

bool lireSautAnticipe(const TProprietes* sac) { return sac != nullptr && sac->LireBooleen(cleSautAnticipe, false); }
void ecrireSautAnticipe(TProprietes& sac, bool valeur) { sac.EchangerBooleen(cleSautAnticipe, valeur, seEcrire); }

}  // namespace

const TDeclarationListeRessource DeclarationGroupesDesClasses{
    "TFicheImpGroupeEtComposante",
    0,
    0,
    "FicImpGroupeEtComposanteListeDesGroupesDesClasses",
    "FicImpGroupeEtComposanteImpressionListeDesGroupesDesClasses",
    555,
    500,
    false,
    false,
    "WinImpressionAucuneDonneeAImprimer",
    nullptr,
};

TContenuGroupesDesClassesImp::TContenuGroupesDesClassesImp(TNetBase* base, ISourcesRessourcesImp& sources)
    : TContenuMembreListe(base, groupesGroupesRes, optionsGroupesRes), Sources(sources) {}

std::array<std::uint32_t, 3> TContenuGroupesDesClassesImp::Comptes() { return ComptesClassesEtParties(Sources); }
std::array<std::string, 3> TContenuGroupesDesClassesImp::TextesDetail() { return DetailsClassesEtParties(Sources); }

// Without a printable or a report there is nothing to measure with, and the list is empty. The
// headcount width is measured here with the report's font, before the rows are built.
std::vector<TLigneListeRessource> TContenuGroupesDesClassesImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr || Rapport == nullptr) return {};
  {
    TMesureListe mesure(*Rapport);
    Imprimable->LargeurEffectif = mesure.Largeur("9999999") + 2 * mesure.Largeur("i");
  }
  // One document a resource puts each resource on its own pages for the run.
  const bool uneParPage = UneClasseParPage || Imprimable->EstUnDocumentParRessource();
  return LignesGroupesDesClasses(Base, RessourcesClassesEtParties(Sources, choix), uneParPage,
                                 Imprimable->LignesParPage);
}

void TContenuGroupesDesClassesImp::LireOptions(const TProprietes* sac) { UneClasseParPage = lireSautAnticipe(sac); }
void TContenuGroupesDesClassesImp::EcrireOptions(TProprietes& sac) { ecrireSautAnticipe(sac, UneClasseParPage); }

const TDeclarationListeRessource DeclarationGroupesDesProfesseurs{
    "TFicheImpGroupeEtComposante",
    0,
    0,
    "FicImpGroupeEtComposanteListeDesGroupesDesProfesseurs",
    "FicImpGroupeEtComposanteImpressionListeDesGroupesDesProfesseurs",
    555,
    480,
    false,
    false,
    "WinImpressionAucuneDonneeAImprimer",
    nullptr,
};

TContenuGroupesDesProfesseursImp::TContenuGroupesDesProfesseursImp(TNetBase* base, ISourcesRessourcesImp& sources,
                                                                   std::uint32_t periode, const TTriElevesGroupes& tri)
    : TContenuMembreListe(base, groupesGroupesRes, optionsGroupesProf), Periode(periode), TriEleves(tri),
      Sources(sources) {}

// Keeps the source's order and drops entries that aren't teachers. Both the counts and the printed
// list go through here, so they agree for a given choice.
std::vector<std::uint32_t> TContenuGroupesDesProfesseursImp::Professeurs(std::uint8_t choix) {
  std::vector<std::uint32_t> r;
  for (const TEntreeRessourceImp& e : Sources.Liste(ChoixListeImpProfesseurs, choix))
    if (e.Genre == GenreImpProfesseur) r.push_back(e.Numero);
  return r;
}

std::array<std::uint32_t, 3> TContenuGroupesDesProfesseursImp::Comptes() {
  std::array<std::uint32_t, 3> n{};
  for (std::uint8_t choix = 0; choix < 3; ++choix) n[choix] = static_cast<std::uint32_t>(Professeurs(choix).size());
  return n;
}

// An empty text means the print may go ahead. Only the "all" choice is tested, so an empty
// narrower choice doesn't refuse the dialog.
std::string TContenuGroupesDesProfesseursImp::TexteRefus(const TDeclarationListeRessource& d, TNetBase*) {
  return Comptes()[ChoixImpTout] == 0 ? TraduireOuCle(d.CleRefus) : std::string();
}

std::vector<TLigneListeRessource> TContenuGroupesDesProfesseursImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr) return {};
  return LignesGroupesDesProfesseurs(Base, Professeurs(static_cast<std::uint8_t>(choix)), Periode, UnGroupeParPage,
                                     Imprimable->LignesParPage, TriEleves);
}

void TContenuGroupesDesProfesseursImp::LireOptions(const TProprietes* sac) { UnGroupeParPage = lireSautAnticipe(sac); }
void TContenuGroupesDesProfesseursImp::EcrireOptions(TProprietes& sac) { ecrireSautAnticipe(sac, UnGroupeParPage); }

}  // namespace brevanor
