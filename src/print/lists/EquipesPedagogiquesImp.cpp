/*
 * Prints the teaching teams of classes and class parts: for each resource a title with its
 * headcount and main teachers, then its members with optional subject and hours, several to a row
 * when the width allows. TContenuEquipesPedagogiquesImp::LignesListe drives a run: it reads the
 * teams, measures their texts, stores the options, widths and entries per row in the printable,
 * and returns the flat rows. The printable then defines its columns from those stored values and
 * draws each cell by picking a text of the current row by index. Rows and columns must therefore
 * come from the same options, and LignesListe has to run before DefinirColonnes.
 */
#include "print/lists/EquipesPedagogiquesImp.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/courses/Professeurs.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "platform/Collation.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/PagesListe.h"
#include "print/timetables/CommentaireEquipePedagogique.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableEquipesPedagogiques, TImprimableListeRessources)

namespace {

// Strips spaces at both ends, and no other white space; a text of nothing but spaces gives an
// empty string.
std::string equipesRogner(std::string_view t) {
  const auto d = t.find_first_not_of(' ');
  if (d == std::string_view::npos) return {};
  return std::string(t.substr(d, t.find_last_not_of(' ') - d + 1));
}

// The trim removes the joining space when the civility is empty, so the name never starts with a
// blank.
std::string equipesCivNom(const TMembreEquipeListe& m) { return equipesRogner(m.Civilite + " " + m.Nom); }

// Rejects 0, the base's own "empty" teacher number and numbers that no longer exist, so a stale
// reference in a class adds no name to its title.
bool equipesProfReel(TNetBase* base, std::uint32_t p) {
  return p != 0 && p != TAccesProfesseurs::NumeroVide(base) && TAccesProfesseurs::Existe(base, p);
}


// Dots appended to the text before the colon or the hours, as leaders. LargeursEquipes measures
// the texts without them, so they do not widen the columns.
const std::string pointsEquipes90(90, '.');
const std::string pointsEquipes92(92, '.');

// The texts of a member's entry, and its sort key when it has one.
struct TEntreeEquipes {
  // Used by entreesEquipes just for the layout with subjects that starts with the name; the other
  // layouts keep the members' order.
  std::string Cle;
  // In column order, without the colon. Their number must equal TextesParEntreeEquipe for the same
  // options, since DefinirColonnes uses that as the step from one entry to the next.
  std::vector<std::string> Textes;
};

// Builds one of three layouts: subject then name, name then subject, or name alone; the hours,
// when chosen, come last. With subjects, name first and hours, "Mme", "Durand", "Maths", "3h"
// gives the texts "Mme Durand.....", "Maths", "3h" and the key
// "Durand.....|civ|Mme|||Maths|hrs|3h". The key leads with the bare name so that the civility does
// not decide the order before it.
TEntreeEquipes entreeEquipes(const TMembreEquipeListe& m, const TOptionsEquipesPedagogiques& o) {
  TEntreeEquipes e;
  if (o.Matieres && o.TriMatiere) {
    e.Cle = m.Matiere + pointsEquipes90 + "|||" + equipesCivNom(m) + (o.Heures ? "|hrs|" + m.Heures : "");
    e.Textes = {m.Matiere + pointsEquipes90, equipesCivNom(m)};
  } else if (o.Matieres) {
    const std::string nom = m.Nom + pointsEquipes92;
    e.Cle = nom + (m.Civilite.empty() ? "" : "|civ|" + m.Civilite) + "|||" + m.Matiere + (o.Heures ? "|hrs|" + m.Heures : "");
    e.Textes = {m.Civilite.empty() ? nom : m.Civilite + " " + nom, m.Matiere};
  } else {
    e.Textes = {equipesCivNom(m) + (o.Heures ? pointsEquipes92 : "")};
  }
  if (o.Heures) e.Textes.push_back(m.Heures);
  return e;
}

// Lays one to three title rows. If title and main teachers fit on one line, they share row 1 and a
// blank row follows. Otherwise the teachers go to row 2, and the second one to row 3 when both do
// not fit together; no blank row is added then. The entry count is stored in each row because
// DefinirColonnes reads it back from the row at the top of a page.
void titresEquipes(TPagesListe& pages, const TEquipeListe& eq, std::int32_t entrees,
                   const std::function<std::int32_t(std::string_view)>& lignesTitre) {
  const auto ajouter = [&](std::int32_t ligne, std::string premier, std::string second) {
    TLigneListeRessource& l = pages.Ajouter();
    l.Sorte = SorteTitreEquipe;
    l.Ligne = ligne;
    l.Valeur = entrees;
    l.Ressource = eq.Ressource;
    l.GenreImp = eq.GenreImp;
    l.Textes = {std::move(premier), std::move(second)};
  };
  const auto& pp = eq.ProfsPrincipaux;
  std::string libelle, t;
  if (pp.size() == 1) {
    libelle = TraduireOuCle("FicAffEquipePedagogiqueProfPrincipal");
    t = libelle + " " + pp[0];
  } else if (pp.size() >= 2) {
    libelle = TraduireOuCle("FicAffEquipePedagogiqueCaptionLabelTitrePluriel");
    t = libelle + " " + pp[0] + ", " + pp[1];
  }
  const bool uneLigne = lignesTitre(t.empty() ? eq.Titre : eq.Titre + "  - " + t) <= 1;
  ajouter(1, eq.Titre, uneLigne && !pp.empty() ? "    - " + t : std::string());
  if (uneLigne) {
    TLigneListeRessource& blanche = pages.Ajouter();
    blanche.Sorte = SorteBlancheEquipe;
    blanche.Valeur = entrees;
    blanche.Etendue = 0;
    return;
  }
  if (pp.empty()) return;
  const std::int32_t lignesT = lignesTitre(t);
  ajouter(2, libelle + " ", lignesT <= 1 && pp.size() >= 2 ? pp[0] + ", " + pp[1] : pp[0]);
  if (lignesT <= 1 || pp.size() < 2) return;
  // Repeats the label although it is not drawn on this row: DessinerCellule measures it to place
  // the second name right under the first.
  ajouter(3, libelle + " ", pp[1]);
}

// Fills the entries down the columns, not across. With 7 members and 3 entries per row there are
// (7 + 2) / 3 = 3 rows, holding members 0, 3, 6, then 1, 4, then 2, 5. The texts of a row's
// entries follow each other in one flat list. A team without members adds no row.
void entreesEquipes(TPagesListe& pages, const TEquipeListe& eq, std::int32_t entrees,
                    const TOptionsEquipesPedagogiques& o) {
  std::vector<TEntreeEquipes> liste;
  liste.reserve(eq.Membres.size());
  for (const auto& m : eq.Membres) liste.push_back(entreeEquipes(m, o));
  if (o.Matieres && !o.TriMatiere)
    std::stable_sort(liste.begin(), liste.end(), [](const TEntreeEquipes& a, const TEntreeEquipes& b) {
      return platform::ComparerTexteLocale(a.Cle, b.Cle) < 0;
    });
  const std::int32_t m = static_cast<std::int32_t>(liste.size());
  const std::int32_t e = std::max(entrees, 1);
  const std::int32_t rangees = (m + e - 1) / e;
  for (std::int32_t r = 0; r < rangees; ++r) {
    TLigneListeRessource& l = pages.Ajouter();
    l.Sorte = SorteEntreesEquipe;
    l.Ligne = 1;
    l.Valeur = entrees;
    l.Ressource = eq.Ressource;
    l.GenreImp = eq.GenreImp;
    for (std::int32_t j = 0; j < e; ++j) {
      const std::int32_t item = r + rangees * j;
      // Later entries of the row would have even higher numbers, so the row simply ends with fewer
      // texts; DessinerCellule treats a missing index as an empty cell.
      if (item >= m) break;
      for (auto& t : liste[static_cast<std::size_t>(item)].Textes) l.Textes.push_back(t);
    }
  }
}

}  // namespace


// Reads one team. Main teachers are looked up for a class alone, and a class that cannot be read
// just has none. Members keep the order in which the team list gives them.
TEquipeListe EquipeListe(TNetBase* base, std::uint32_t ressource, std::uint8_t genreImp, bool matieres,
                         bool sansRessourcesLiees) {
  TEquipeListe eq;
  eq.Ressource = ressource;
  eq.GenreImp = genreImp;
  const std::uint8_t genre = TConvertisseurGenre::GenreDeGenreImp(genreImp);
  std::string nom = equipesRogner(TLibellesRessources(base).LibelleRessource(genre, ressource, 2, 2));
  // The headcount is left out when it is 0, and exactly 1 takes the singular caption.
  if (const std::uint32_t effectif = EffectifRessourceNumero(base, genre, ressource); effectif > 0)
    nom += "  (" + std::to_string(effectif) + " " +
           TraduireOuCle(effectif == 1 ? "FicImpZOKClassesEquipePedagogiqueEleve"
                                       : "FicImpZOKClassesEquipePedagogiqueEleves") +
           ")";
  eq.Titre = TraduireOuCle(genreImp == GenreImpClasse ? "WinConstClasse" : "WinConstPartie") + " " + nom;
  if (genreImp == GenreImpClasse) {
    TypeClasse classe;
    if (TAccesClasses::LireArticle(base, ressource, classe))
      for (std::uint32_t p : {classe.ProfPrincipal, classe.ProfPrincipal2})
        if (equipesProfReel(base, p)) eq.ProfsPrincipaux.push_back(TAccesProfesseurs::GetNomFormate(base, p, 5));
  }
  TInfosImpressionListeEquipePedagogique liste(base, genreImp, ressource, sansRessourcesLiees, matieres);
  // Must come before the walk, as it changes which lines AllerALigne reaches.
  liste.SupprimerProfsPrincipauxSansHeures();
  for (int n = 1; liste.AllerALigne(n); ++n) {
    // Lines with a zero duration are skipped, whether or not the hours are printed.
    if (TDuree::Comparer(liste.DureeLigne(), 0.0) == 0) continue;
    TMembreEquipeListe m;
    m.Civilite = liste.TexteCiviliteLigne();
    m.Nom = liste.TexteNomLigne();
    if (matieres && liste.LigneCourante().Matiere != 0) m.Matiere = TMatiere::LibelleDe(base, liste.LigneCourante().Matiere);
    m.Heures = liste.TexteHeuresLigne();
    eq.Membres.push_back(std::move(m));
  }
  return eq;
}

// Gives one set of column widths shared by all the teams. The text with the most characters stands
// for its column, the first one winning a tie, so at most three texts and the colon are measured.
// The "X" on each side adds a margin; a column without any text gets width 0.
TLargeursEquipes LargeursEquipes(const std::vector<TEquipeListe>& equipes,
                                 const std::function<std::int32_t(std::string_view)>& largeur) {
  std::string nom, matiere, heures;
  const auto garder = [](std::string& plus, const std::string& t) {
    if (platform::NombreCaracteres(t) > platform::NombreCaracteres(plus)) plus = t;
  };
  for (const auto& eq : equipes)
    for (const auto& m : eq.Membres) {
      garder(nom, equipesCivNom(m));
      garder(matiere, m.Matiere);
      garder(heures, m.Heures);
    }
  const auto mesure = [&](const std::string& t) { return t.empty() ? 0 : largeur("X" + t + "X"); };
  return {mesure(nom), mesure(matiere), mesure(heures), largeur("X:X")};
}

// The colon is counted once, as it stands between the first text and whatever follows it; a name
// printed alone has none.
std::int32_t LargeurEntreeEquipe(const TLargeursEquipes& l, const TOptionsEquipesPedagogiques& o) {
  return l.Nom + (o.Matieres ? l.Matiere : 0) + (o.Heures ? l.Heures : 0) +
         (o.Matieres || o.Heures ? l.DeuxPoints : 0);
}

// Entry widths are in tenths of a millimetre, hence the factor 10. With 190 mm and an entry of
// 600, 1900 / 600 gives 3 entries. An entry of no width, or one at least as wide as the page,
// gives 1.
std::int32_t EntreesParLigneEquipe(const TLargeursEquipes& l, const TOptionsEquipesPedagogiques& o, double largeurMm) {
  const std::int32_t d = LargeurEntreeEquipe(l, o);
  const double w = largeurMm * 10;
  if (d <= 0 || w <= d) return 1;
  return std::max(static_cast<std::int32_t>(w / d), 1);
}

// Chains the teams into one list of rows, choosing the page breaks and each team's entries per
// row.
std::vector<TLigneListeRessource> LignesEquipesPedagogiques(const std::vector<TEquipeListe>& equipes,
                                                            const TOptionsEquipesPedagogiques& o,
                                                            const TMiseEnPageEquipes& page) {
  TPagesListe pages(page.LignesParPage, SorteBlancheEquipe);
  const std::int32_t r = pages.LignesParPage();
  for (std::size_t i = 0; i < equipes.size(); ++i) {
    const TEquipeListe& eq = equipes[i];
    if (i > 0) {
      // The same resource again stays on its page; any other one (a part numbered as the class
      // before it included) starts a page of its own.
      const bool meme = eq.Ressource == equipes[i - 1].Ressource && eq.GenreImp == equipes[i - 1].GenreImp;
      if (o.UneListeParPage && !meme)
        pages.CompleterPage();
      else
        pages.AjouterBlanches(2);
    }
    const std::int32_t items = static_cast<std::int32_t>(eq.Membres.size());
    std::int32_t entrees = std::max(page.EntreesParLigne, 1);
    if (o.UneListeParPage) {
      // Two rows are kept for the title and its blank. The entries per row are then raised until
      // the members fit in the rest: with 50 rows and 100 members, (100 + 47) / 48 = 3. The width
      // is not consulted here; DefinirColonnes scales the columns to suit.
      const std::int32_t l = r > 2 ? r - 2 : r;
      // The outer max keeps one entry per row for a team without members, which would otherwise
      // give 0.
      entrees = std::max((items + l - 1) / l, 1);
    } else if (pages.Restantes() < items / entrees + 3) {
      pages.CompleterPage();
    }
    titresEquipes(pages, eq, entrees, page.LignesTitre);
    entreesEquipes(pages, eq, entrees, o);
  }
  // Done last so that it covers the padding rows as well as the blank under each title, which
  // titresEquipes gave the team's entry count.
  for (auto& l : pages.Lignes)
    if (l.Sorte == SorteBlancheEquipe) l.Valeur = 1;
  // The explicit move avoids copying the rows: a member of a local object is not moved implicitly
  // on return.
  return std::move(pages.Lignes);
}

// ---- The printable

namespace {

// The colon role alone changes what DessinerCellule draws; the other cells print the text at their
// index.
constexpr std::int32_t roleNomEquipes = 0, roleMatiereEquipes = 1, roleDeuxPointsEquipes = 2,
                       roleHeuresEquipes = 3;

}  // namespace

// Rebuilds the columns for the block about to be printed. With one list per page the entry count
// may differ from page to page, so it is taken from the block's first row rather than from the
// run's common value.
void TImprimableEquipesPedagogiques::DefinirColonnes() {
  const auto* lignes = LignesRun();
  if (lignes == nullptr || lignes->empty()) return;
  const TOptionsEquipesPedagogiques& o = OptionsRun;
  std::int32_t e = EntreesParLigne;
  if (o.UneListeParPage) {
    // The page's own list: the entries per row of the row at its top.
    const std::size_t haut = static_cast<std::size_t>(std::max(PremiereLigneDuBloc(), 1) - 1);
    if (haut < lignes->size() && (*lignes)[haut].Valeur > 0) e = (*lignes)[haut].Valeur;
  }
  e = std::max(e, 1);
  const std::int32_t d = LargeurEntreeEquipe(Largeurs, o);
  const bool avecAutres = o.Matieres || o.Heures;
  // A single entry in a font under 12 with other columns is spread over half the width, keeping
  // its parts close together. With d = 600 on 190 mm, dp = 1200 and f = 1900 / 1200, so the entry
  // takes 950. In the other cases the entries are stretched or shrunk to fill the width.
  const std::int32_t dp = Options().Police.TailleSouhaitee < 12 && e == 1 && avecAutres ? d * 2 : d * e;
  const double f = dp > 0 ? LargeurImprimable() * 10 / dp : 1.0;
  const bool nomDabord = !o.Matieres || !o.TriMatiere;
  const std::int32_t k = TextesParEntreeEquipe(o);
  const auto colonne = [&](std::int32_t role, std::int32_t index, std::int32_t largeur, bool premier) {
    AjouterColonneDessin(
        [this, role, index, premier](TImprimableOldListe&, std::int32_t, bool titre, bool donnee, const TRect& r,
                                     TCanevasImp& c) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCellule(role, index, premier, r, c);
        },
        static_cast<std::int32_t>(f * largeur));
  };
  for (std::int32_t entree = 0; entree < e; ++entree) {
    // Index of the entry's first text in the row's flat list; with 3 texts per entry, the entries
    // start at 0, 3 and 6.
    const std::int32_t b = entree * k;
    if (nomDabord)
      colonne(roleNomEquipes, b, Largeurs.Nom, true);
    else
      colonne(roleMatiereEquipes, b, Largeurs.Matiere, true);
    // The colon has no text of its own. It takes the index of the entry's first text so that it
    // can tell whether the entry exists.
    if (avecAutres) colonne(roleDeuxPointsEquipes, b, Largeurs.DeuxPoints, false);
    if (!nomDabord)
      colonne(roleNomEquipes, b + 1, Largeurs.Nom, false);
    else if (o.Matieres)
      colonne(roleMatiereEquipes, b + 1, Largeurs.Matiere, false);
    // The hours follow the name and, if printed, the subject: b + 2 with subjects, b + 1 without.
    if (o.Heures) colonne(roleHeuresEquipes, b + (o.Matieres ? 1 : 0) + 1, Largeurs.Heures, false);
  }
}

// Requires a current row, which the column callback checks before calling. Rows that are neither
// titles nor entries draw nothing here.
void TImprimableEquipesPedagogiques::DessinerCellule(std::int32_t role, std::int32_t index, bool premier,
                                                     const TRect& cellule, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  const TOptionsEquipesPedagogiques& o = OptionsRun;
  const auto texte = [&](std::int32_t i) -> const std::string* {
    return i >= 0 && static_cast<std::size_t>(i) < l.Textes.size() ? &l.Textes[static_cast<std::size_t>(i)] : nullptr;
  };
  if (l.Sorte == SorteTitreEquipe) {
    // Drawn once, by the first column of the first entry, over the whole width.
    if (index != 0 || !premier) return;
    TRect r = cellule;
    EtendueColonnes(r, 1, NombreColonnesListe());
    DessinerFond(c, r, true, clWhite);
    const std::string premier = texte(0) != nullptr ? *texte(0) : std::string();
    AppliquerPolice(c, clBlack, l.Ligne == 1 ? StyleGras | StyleSouligne : 0);
    // Measured while the first text's font is still set, because the second text starts where the
    // first one ends in that font.
    const std::int32_t decalage = c.LargeurTexte(premier);
    // Row 3 leaves its label undrawn and keeps just its width as an indent.
    if (l.Ligne != 3) DessinerTexte(c, r, ".", true, DT_VCENTER, premier);
    AppliquerPolice(c, clBlack, 0);
    TRect suite = r;
    // Keeps the left edge from passing the right one when the first text is wider than the row.
    suite.Left = std::min(r.Right, r.Left + decalage);
    if (const std::string* second = texte(1); second != nullptr && !second->empty())
      DessinerTexte(c, suite, ".", true, DT_VCENTER, *second);
    return;
  }
  if (l.Sorte != SorteEntreesEquipe) return;
  DessinerFond(c, cellule, true, clWhite);
  if (role == roleDeuxPointsEquipes) {
    AppliquerPolice(c, clBlack, o.Matieres ? StyleGras : 0);
    // A row with fewer entries than columns would otherwise show colons with nothing around them.
    if (texte(index) != nullptr) DessinerTexte(c, cellule, "", false, 0, ":");
    return;
  }
  AppliquerPolice(c, clBlack, premier && o.Matieres ? StyleGras : 0);
  if (const std::string* t = texte(index)) DessinerTexte(c, cellule, ".", true, 0, *t);
}

// ---- The dialog

namespace {

using TGM = IContenuListeRessource::TGroupeMembre;
using TOM = IContenuListeRessource::TOptionMembre;
using TGC = IContenuListeRessource::TGenreControleMembre;

constexpr TGM groupesEquipes[] = {{"GroupBoxContenu", "WinImpressionContenu", 8, 8, 520},
                                  {"GroupBoxDisposition", "WinImpressionDisposition", 8, 120, 520}};
// The numbers 0 to 3 that tie a control to its option must match the cases of ValeurOption; the
// label carries -1, which has no option.
constexpr TOM optionsEquipes[] = {
    {TGC::Case, "CheckBoxImprimerMatiereProf", "FicImpZOKClassesEquipePedagogiqueImprimerMatieres", 0, 12, 20, 240, 0},
    {TGC::Case, "CheckBoxImprimerHeureProf", "FicImpZOKClassesEquipePedagogiqueImprimerHeures", 0, 12, 42, 240, 1},
    {TGC::Libelle, "LabelChoixTriListe", "FicImpZOKClassesEquipePedagogiqueLabelChoixTri", 0, 270, 20, 230, -1, 0},
    {TGC::Radios, "RadioButtonChoixTriMatiere", "WinConstMatiere", 0, 280, 42, 110, 3, 0, "RadioButtonChoixTriProf",
     "WinConstProfesseur"},
    {TGC::Case, "CheckBoxUneListeParPage", "FicImpZOKClassesEquipePedagogiqueUnListeParPage", 1, 12, 20, 480, 2},
};

}  // namespace

const TDeclarationListeRessource DeclarationEquipesPedagogiques{
    "TFicheImpZOKClassesEquipePedagogique",
    0,
    0,
    "FicImpZOKClassesEquipePedagogiqueListeEquipePeda",
    "FicImpZOKClassesEquipePedagogiqueImpressionListeEquipePeda",
    554,
    617,
    false,
    true,
    "WinImpressionAucuneDonneeNaEteSaisie",
    nullptr,
};

TContenuEquipesPedagogiquesImp::TContenuEquipesPedagogiquesImp(TNetBase* base, ISourcesRessourcesImp& sources,
                                                               bool sansRessourcesLiees)
    : TContenuMembreListe(base, groupesEquipes, optionsEquipes), Sources(sources),
      SansRessourcesLiees(sansRessourcesLiees) {}

std::array<std::uint32_t, 3> TContenuEquipesPedagogiquesImp::Comptes() { return ComptesClassesEtParties(Sources); }

std::array<std::string, 3> TContenuEquipesPedagogiquesImp::TextesDetail() { return DetailsClassesEtParties(Sources); }

// Returns no rows until both the printable and the report are set. All the teams are read before
// any layout, because the column widths depend on every one of them.
std::vector<TLigneListeRessource> TContenuEquipesPedagogiquesImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr || Rapport == nullptr) return {};
  TOptionsEquipesPedagogiques o = Options;
  // One document per resource prints one list per page; the saved option is left as it is.
  if (Imprimable->EstUnDocumentParRessource()) o.UneListeParPage = true;
  std::vector<TEquipeListe> equipes;
  for (const TRessourceImp& r : RessourcesClassesEtParties(Sources, choix))
    equipes.push_back(EquipeListe(Base, r.first, r.second, o.Matieres, SansRessourcesLiees));
  TMesureListe mesure(*Rapport);
  // The run's copy of the options is what the drawing uses, so the forced "one list per page"
  // reaches the columns too.
  Imprimable->OptionsRun = o;
  Imprimable->Largeurs = LargeursEquipes(equipes, [&](std::string_view t) { return mesure.Largeur(t); });
  Imprimable->EntreesParLigne = EntreesParLigneEquipe(Imprimable->Largeurs, o, Imprimable->LargeurImprimable());
  TMiseEnPageEquipes page;
  page.LignesParPage = Imprimable->LignesParPage;
  page.EntreesParLigne = Imprimable->EntreesParLigne;
  // LargeurImprimable is in millimetres, while the line count of a title is asked for in
  // centimetres.
  const double largeurCm = Imprimable->LargeurImprimable() / 10;
  // Captures locals by reference, which holds because the layout is finished before this method
  // returns.
  page.LignesTitre = [&](std::string_view t) { return mesure.Lignes(t, largeurCm); };
  return LignesEquipesPedagogiques(equipes, o, page);
}

// Returns a pointer into Options, so a write through it changes the option directly; it is valid
// as long as this object lives. An unknown number gives null.
bool* TContenuEquipesPedagogiquesImp::ValeurOption(std::int32_t valeur) {
  switch (valeur) {
    case 0: return &Options.Matieres;
    case 1: return &Options.Heures;
    case 2: return &Options.UneListeParPage;
    case 3: return &Options.TriMatiere;
    default: return nullptr;
  }
}

}  // namespace brevanor
