/*
 * Turns the courses held by the dialog's model into keyed rows of text, and carries the edit of a
 * precision cell back to the groups behind that row. The link from a row to its data is kept as
 * text: a group index or a child course number after the last "=" of the key, or group indexes in
 * cells past the visible columns. RemplirPrecisions writes those indexes, GroupesDeLigne reads
 * them back, and EditerCellule applies the change to the groups found before saving and refreshing
 * the model. An index is only a position in a course's group list, so the rows must have been
 * filled from the current state of the model.
 */
#include "ui/coursedialogs/models/ListesPrecisionsSeances.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "core/objects/Frequences.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/models/CoursComplexes.h"

namespace brevanor {

// Indexed by the CP constants, so the order here must follow that enumeration. TexteBulleCellule
// translates the third member to head the hint of a cell.
const TColonnePrecisions ColonnesPrecisions[NombreColonnesPrecisions] = {
    {"Prof", 50, "WinConstProfesseur"},      {"Matière", 50, "WinConstMatiere"},
    {"Groupe", 50, "WinConstGroupe"},        {"Classe", 50, "WinConstClasse"},
    {"Partie", 50, "WinConstPartie"},        {"Salle", 50, "WinConstSalle"},
    {"Alt", 42, "FicCoursComplexeAltCourt"}, {"Pond", 42, "FicCoursComplexePondCourt"},
    {"NomGroupe", 120, "FicCoursComplexeNomGroupeCourt"},
};

namespace {

using TParGenre = std::vector<std::uint32_t>[NombreGenresRessources];

// The order of the lists: case ignored.
int lpsComparer(std::string_view a, std::string_view b) {
  // Compares byte by byte over the common length, and the shorter text comes first on a tie: "ab"
  // sorts before "ABC".
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The cast matters: std::tolower is undefined for a negative char, which is what UTF-8 bytes
    // above 127 become where char is signed.
    const int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A new label before the text built so far when it sorts before it, after it otherwise.
void lpsInserer(std::string& texte, const std::string& libelle) {
  // The label is compared with the whole text, so it lands at one end and never in the middle:
  // adding D, B, then C gives "B, D, C".
  if (texte.empty())
    texte = libelle;
  else if (lpsComparer(libelle, texte) < 0)
    texte = libelle + ", " + texte;
  else
    texte += ", " + libelle;
}

// Strips spaces at both ends, and no other blank character.
std::string lpsRogner(std::string s) {
  const auto debut = s.find_first_not_of(' ');
  // A text that is empty or all spaces must leave here, since substr would throw with npos as its
  // start.
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// The first n characters of a UTF-8 text.
std::string lpsCouper(const std::string& s, std::size_t n) {
  // Counts characters but advances in bytes, so the cut never falls inside a character. For "été"
  // and n = 2, i goes to 2 after the first letter and to 3 after the "t", which gives "ét".
  std::size_t i = 0, caracteres = 0;
  while (i < s.size() && caracteres < n) {
    // Takes the lead byte; the loop after it takes the continuation bytes, those of the form
    // 10xxxxxx.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    ++caracteres;
  }
  return s.substr(0, i);
}

// Gives a single space, not an empty text, when the alternation can't be read or has no code.
std::string lpsTexteAlternance(TNetBase* base, std::uint32_t alternance) {
  TypeAlternance a;
  std::string code = TAlternance::Lire(base, alternance, a) ? TAlternance::CodeDe(a) : std::string();
  return code.empty() ? std::string(" ") : code;
}

// Shared by both lists so that a subject reads the same in each; the short label is added only
// when the application displays subject codes.
std::string lpsTexteMatiere(TModeleCoursComplexes& m, std::uint32_t matiere) {
  std::string t = TUtilPrecisions::CodeMatiere(m.Base(), matiere, true);
  if (m.Application.AfficherCodesMatieres()) t += " - " + TUtilPrecisions::LibelleCourtMatiere(m.Base(), matiere);
  return t;
}

// Reverses the "genre + 1" that RemplirPrecisions uses to place a cell. It holds only for CPGroupe
// to CPSalle: CPClasse is 3 and gives genre 2, whereas CPProf would wrap round to 255.
std::uint8_t lpsGenreDeColonne(std::uint8_t colonne) { return static_cast<std::uint8_t>(colonne - 1); }

// A course is simple when it has no parent course.
bool lpsSimple(TModeleCoursComplexes& m, std::size_t i) { return TCours::GetParente(m.Base(), m.CoursDe(i)) == 0; }

}  // namespace

// The binary search relies on rows being sorted with this same comparison, so Cle must not be
// changed in place. The pointer returned is lost at the next Ajouter or Vider.
TLigneListeComplexe* TLignesComplexes::Chercher(const std::string& cle) {
  auto it = std::lower_bound(Lignes.begin(), Lignes.end(), cle, [](const TLigneListeComplexe& l, const std::string& c) {
    return lpsComparer(l.Cle, c) < 0;
  });
  return it != Lignes.end() && lpsComparer(it->Cle, cle) == 0 ? &*it : nullptr;
}

// Inserting at the lower bound keeps the list sorted without a separate sort. The new row has no
// cells yet; the caller fills them through the pointer before adding another row.
TLigneListeComplexe* TLignesComplexes::Ajouter(const std::string& cle) {
  auto it = std::lower_bound(Lignes.begin(), Lignes.end(), cle, [](const TLigneListeComplexe& l, const std::string& c) {
    return lpsComparer(l.Cle, c) < 0;
  });
  // Keys that differ only by case count as duplicates: after "Dupont", adding "DUPONT" returns
  // null and the first spelling stays.
  if (it != Lignes.end() && lpsComparer(it->Cle, cle) == 0) return nullptr;
  it = Lignes.insert(it, TLigneListeComplexe{cle, {}});
  return &*it;
}

// Reads the format written by RemplirPrecisions: quoted items separated by commas, each starting
// with a one-letter code. The cell "eA1", "pB2", quotes included, gives A1 in bold, then <B2> in
// italics.
std::vector<TItemClasse> DecoderCelluleClasse(const std::string& cellule) {
  std::vector<TItemClasse> items;
  // The mixed marker carries no code. Decoded like an item, it would lose its first character and
  // show "++".
  if (cellule == TexteValeursMelees) return {{cellule, EStyleItemClasse::Normal}};
  std::size_t i = 0;
  while (i < cellule.size()) {
    std::string item;
    // The quotes let a class name contain a comma; an item without a closing quote runs to the end
    // of the cell.
    if (cellule[i] == '"') {
      const std::size_t fin = cellule.find('"', i + 1);
      item = cellule.substr(i + 1, fin == std::string::npos ? std::string::npos : fin - i - 1);
      i = fin == std::string::npos ? cellule.size() : fin + 1;
    } else {
      // An unquoted item stops at the next comma, which the loop below then skips together with
      // any spaces.
      const std::size_t fin = cellule.find(',', i);
      item = cellule.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
      i = fin == std::string::npos ? cellule.size() : fin;
    }
    while (i < cellule.size() && (cellule[i] == ',' || cellule[i] == ' ')) ++i;
    // An empty item has no code to read, and substr(1) would throw on it.
    if (item.empty()) continue;
    const char code = item[0];
    const std::string nom = item.substr(1);
    switch (code) {
      case CodeClasseDedoublee:
        items.push_back({"<" + TraduireOuCle("FicCoursComplexeCodageDedoublement") + "> <" + nom + ">",
                         EStyleItemClasse::Normal});
        break;
      case CodeClasseFillesGarcons:
        items.push_back({"<" + TraduireOuCle("FicCoursComplexeCodageFilleGarcon") + "> <" + nom + ">",
                         EStyleItemClasse::Normal});
        break;
      case CodeClassePartagee: items.push_back({"<" + nom + ">", EStyleItemClasse::Italique}); break;
      case CodeClasseEntiere: items.push_back({nom, EStyleItemClasse::Gras}); break;
      // An unknown code is dropped as well, and the rest of the item is shown in the normal style.
      default: items.push_back({nom, EStyleItemClasse::Normal}); break;
    }
  }
  return items;
}

// The column must be below NombreColonnesPrecisions, because it indexes the header table directly.
std::string TexteBulleCellule(std::uint8_t colonne, const std::string& cellule) {
  std::string texte = cellule;
  if (colonne == CPProf) {
    // With no "=" in the key, find returns npos and the whole text is kept, as happens with
    // several courses. "Dupont=2" becomes "Dupont".
    texte = cellule.substr(0, cellule.find('='));
  } else if (colonne == CPClasse) {
    texte.clear();
    for (const TItemClasse& item : DecoderCelluleClasse(cellule)) texte += (texte.empty() ? "" : ", ") + item.Texte;
  }
  return TraduireOuCle(ColonnesPrecisions[colonne].Cle) + " : " + texte;
}

// Builds one row per group when there is a single course. With several, groups whose teacher
// labels match share a row, whichever course they come from.
void TListesPrecisionsSeances::RemplirPrecisions(TModeleCoursComplexes& m) {
  Precisions.Vider();
  TNetBase* base = m.Base();
  if (base == nullptr) return;
  const std::size_t nombre = m.NombreCours();
  const bool plusieurs = nombre > 1;
  TLibellesRessources libelles(base);
  TPositionGardee position(TRelationCoursRessource::Table(base));
  // Gives an empty label when the relation's resource can't be read, so the row is still built.
  const auto libelleRelation = [&](std::uint32_t relation) {
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    if (!TRelationCoursRessource::GetRessource(base, relation, genre, ressource)) return std::string();
    return libelles.LibelleRessource(genre, ressource, plusieurs ? 2 : 3, 0);
  };
  for (std::size_t c = 0; c < nombre; ++c) {
    // Among several courses only the simple ones are listed; a course on its own is listed even if
    // it has a parent.
    if (plusieurs && !lpsSimple(m, c)) continue;
    TPrecisionsCoursComplexe& p = *m.Precisions[c];
    for (std::int32_t g = 0; g < p.NombreGroupes(); ++g) {
      const TGroupeDePrecision& groupe = p.Groupe(g);
      std::string cle = libelleRelation(groupe.RelationProfesseur);
      std::string cellules[NombreColonnesPrecisions];
      // Sends one relation to the right place: a teacher extends the key, while a group, class,
      // part or room goes to its own cell. The code is used for classes alone.
      const auto ajouterGenre = [&](std::uint32_t relation, char code) {
        const std::uint8_t genre = TRelationCoursRessource::GetGenreRessource(base, relation);
        if (genre == GenreProfesseur) {
          // Additional teachers become part of the key, so "Dupont" and "Dupont, Martin" are two
          // different rows.
          cle += ", " + libelleRelation(relation);
          return;
        }
        // Relies on the genres from GenreGroupe to GenreSalle being consecutive; a resource
        // outside that range is not shown.
        if (genre < GenreGroupe || genre > GenreSalle) return;
        std::string libelle = libelleRelation(relation);
        // An entire class 6A is stored as "e6A" with its quotes, the form DecoderCelluleClasse
        // expects. Since the code precedes the name, lpsInserer compares codes before names.
        if (genre == GenreClasse) libelle = std::string("\"") + code + libelle + "\"";
        lpsInserer(cellules[genre + 1], libelle);
      };
      for (const std::uint32_t r : groupe.RessourcesExclusives) ajouterGenre(r, CodeClasseEntiere);
      for (const std::uint32_t r : groupe.RessourcesPartagees) ajouterGenre(r, CodeClassePartagee);
      // A partition code of -2 marks the class as split in two ('d'); any other value is shown as
      // a girls and boys split ('f').
      for (const std::uint32_t r : groupe.RessourcesReparties)
        ajouterGenre(r, p.CodePartition(r, true) == -2 ? CodeClasseDedoublee : CodeClasseFillesGarcons);
      // Adds the rooms whose primary teacher relation is the one of this group.
      for (const auto& [relation, professeur] : p.Primaires)
        if (professeur == groupe.RelationProfesseur &&
            TRelationCoursRessource::GetGenreRessource(base, relation) == GenreSalle)
          ajouterGenre(relation, CodeClasseEntiere);
      // The suffix keeps two groups with the same teachers on separate rows and tells
      // GroupesDeLigne which group the row stands for. It is left out with several courses, where
      // equal keys are meant to merge.
      if (!plusieurs) cle += "=" + std::to_string(g);
      cellules[CPProf] = cle;
      cellules[CPMatiere] = lpsTexteMatiere(m, p.MatiereGroupe(g));
      cellules[CPAlt] = lpsTexteAlternance(base, TRelationCoursRessource::GetNumeroAlternance(base, groupe.RelationProfesseur));
      cellules[CPPond] = TPonderation::GetNom(base, TRelationCoursRessource::GetNumeroPonderation(base, groupe.RelationProfesseur));
      cellules[CPNomGroupe] = groupe.NomGroupe;
      // Position of this course's hidden cell, after the nine visible columns: with three courses
      // they are cells 9, 10 and 11.
      const std::size_t caches = NombreColonnesPrecisions + c;
      if (TLigneListeComplexe* ligne = Precisions.Ajouter(cle)) {
        ligne->Cellules.assign(std::begin(cellules), std::end(cellules));
        if (plusieurs) {
          // The cells of the other courses stay empty, which means that they have no group in this
          // row.
          ligne->Cellules.resize(NombreColonnesPrecisions + nombre);
          ligne->Cellules[caches] = std::to_string(g);
        }
      } else {
        ligne = Precisions.Chercher(cle);
        // Starts at 1 because cell 0 is the key. A cell already marked as mixed stays so, whatever
        // the later groups hold.
        for (std::uint8_t k = 1; k < NombreColonnesPrecisions; ++k)
          if (ligne->Cellules[k] != cellules[k]) ligne->Cellules[k] = TexteValeursMelees;
        // The first group of a course in this row stores its index; a second one replaces it by
        // the value that stands for all the groups of that course.
        if (plusieurs)
          ligne->Cellules[caches] = ligne->Cellules[caches].empty() ? std::to_string(g) : std::to_string(TousLesGroupesDePrecision);
      }
    }
  }
}

// Builds one row per child course of each course in the model, with resources limited to the weeks
// of that course's precisions.
void TListesPrecisionsSeances::RemplirSeances(TModeleCoursComplexes& m) {
  Seances.Vider();
  TNetBase* base = m.Base();
  if (base == nullptr) return;
  TLibellesRessources libelles(base);
  const std::uint8_t nomParties = m.Application.AffichageNomParties();
  const std::int32_t style = nomParties == 1 ? 3 : nomParties == 2 ? 2 : 0;
  TPositionGardee position(TCours::Table(base));
  for (const auto& p : m.Precisions) {
    const std::uint32_t pere = p->Cours;
    (void)ParcourirCoursFils(base, pere, [&] {
      // The child is read from the current position of the course table, so this must come before
      // anything that could move it.
      const std::uint32_t fils = TCours::Courant(base);
      TParGenre parGenre;
      TRelationCoursRessource::RessourcesParGenre(base, fils, false, false, p->Semaines, parGenre, false);
      std::vector<std::string> cellules(NombreColonnesSeances);
      // Maps a genre to its column. The subject column sits between teachers and groups and is
      // filled separately.
      const std::uint8_t colonnes[NombreGenresRessources] = {CPProf, CPGroupe, CPClasse, CPPartie, CPSalle};
      for (std::uint8_t genre = 0; genre < NombreGenresRessources; ++genre)
        for (const std::uint32_t r : parGenre[genre]) {
          // Labels are joined in the order they were read, and classes are plain names here,
          // without the quotes and codes of the precision rows.
          std::string& t = cellules[colonnes[genre]];
          t += (t.empty() ? "" : ", ") + libelles.LibelleRessource(genre, r, 0, style);
        }
      cellules[CPMatiere] = lpsTexteMatiere(m, TCours::GetMatiere(base, fils));
      cellules[CPAlt] = lpsTexteAlternance(base, TCours::GetAlternance(base, fils));
      cellules[CPPond] = TPonderation::GetNom(base, TCours::GetPonderation(base, fils));
      char suite[64];
      // The key joins parent number, teachers, place, period label and child number. Padding the
      // place to two characters makes 9 sort before 10, since a space comes before "1". The number
      // after "=" is the one CoursDeCleSeance reads back.
      std::snprintf(suite, sizeof suite, "_%2u%s=%u", TCours::GetPlace(base, fils),
                    LibelleFrequence(TCours::GetPeriode(base, fils)).c_str(), fils);
      if (TLigneListeComplexe* ligne = Seances.Ajouter(std::to_string(pere) + cellules[CPProf] + suite))
        ligne->Cellules = std::move(cellules);
      return 0;
    });
  }
}

std::uint32_t TListesPrecisionsSeances::CoursDeCleSeance(const std::string& cle) {
  // Searches from the end, so an "=" inside a teacher's label does no harm: a key ending in "=45"
  // gives 45.
  const std::size_t egal = cle.rfind('=');
  if (egal == std::string::npos) return 0;
  // std::stoul throws when the suffix is empty, not a number or too large; each case gives 0, the
  // value for no course.
  try {
    return static_cast<std::uint32_t>(std::stoul(cle.substr(egal + 1)));
  } catch (const std::exception&) {
    return 0;
  }
}

// Takes the first simple course as the reference and compares the others with it. Lists are equal
// only with the same resources in the same order.
bool TListesPrecisionsSeances::RessourcesIdentiques(TModeleCoursComplexes& m,
                                                    std::initializer_list<std::uint8_t> genres) const {
  TNetBase* base = m.Base();
  bool premier = true;
  TParGenre reference;
  for (std::size_t c = 0; c < m.NombreCours(); ++c) {
    if (!lpsSimple(m, c)) continue;
    TParGenre lu;
    // Compares over the whole year, not over the weeks of the precisions.
    TRelationCoursRessource::RessourcesParGenre(base, m.CoursDe(c), false, false,
                                                TypeDomaineHebdomadaire::AnneeEntiere(), lu, false);
    if (premier) {
      for (std::uint8_t g = 0; g < NombreGenresRessources; ++g) reference[g] = lu[g];
      premier = false;
      continue;
    }
    for (const std::uint8_t g : genres)
      if (lu[g] != reference[g]) return false;
  }
  // Also reached when there are fewer than two simple courses, as there is nothing to compare.
  return true;
}

bool TListesPrecisionsSeances::ColonneNonModifiable(TModeleCoursComplexes& m, std::uint8_t colonne) const {
  switch (colonne) {
    // The teachers form the key of the row, so they are not edited here.
    case CPProf: return true;
    // The name is locked when the first course has only one teacher, or when the courses differ in
    // groups, classes or parts.
    case CPNomGroupe:
      return (m.NombreCours() > 0 && m.Precisions.front()->NombreProfesseurs() == 1) ||
             !RessourcesIdentiques(m, {GenreGroupe, GenreClasse, GenrePartieDeClasse});
    case CPGroupe:
    case CPClasse:
    case CPPartie:
    // Only the column's own genre counts: courses with different rooms still allow the class
    // column to be edited.
    case CPSalle: return !RessourcesIdentiques(m, {lpsGenreDeColonne(colonne)});
    default: return false;
  }
}

std::vector<std::vector<std::int32_t>> TListesPrecisionsSeances::GroupesDeLigne(TModeleCoursComplexes& m,
                                                                                std::size_t ligne) const {
  // One list per course exists from the start, so callers can index by course even when the row is
  // out of range.
  std::vector<std::vector<std::int32_t>> groupes(m.NombreCours());
  if (ligne >= Precisions.Nombre()) return groupes;
  const TLigneListeComplexe& l = Precisions[ligne];
  // Accepts a text only if all of it is a number: "2" is read, "2x" is refused.
  const auto lire = [](const std::string& t, std::int32_t& v) {
    try {
      std::size_t fin = 0;
      v = std::stoi(t, &fin);
      return fin == t.size();
    } catch (const std::exception&) {
      return false;
    }
  };
  for (std::size_t c = 0; c < m.NombreCours(); ++c) {
    std::string texte;
    // A single course has its group index in the key, "Dupont=2" giving group 2; several courses
    // use the hidden cells.
    if (m.NombreCours() == 1) {
      const std::size_t egal = l.Cle.rfind('=');
      if (egal != std::string::npos) texte = l.Cle.substr(egal + 1);
    } else if (NombreColonnesPrecisions + c < l.Cellules.size()) {
      texte = l.Cellules[NombreColonnesPrecisions + c];
    }
    std::int32_t v = 0;
    if (texte.empty() || !lire(texte, v)) continue;
    // The index is checked against the present number of groups, as it was stored when the list
    // was filled.
    const std::int32_t n = m.Precisions[c]->NombreGroupes();
    if (v == TousLesGroupesDePrecision)
      for (std::int32_t g = 0; g < n; ++g) groupes[c].push_back(g);
    else if (v >= 0 && v < n)
      groupes[c].push_back(v);
  }
  return groupes;
}

// Each case asks for the new value first and returns false on a refusal, before touching any
// group. Accepted edits all meet at the end, where they are saved and the model is refreshed.
bool TListesPrecisionsSeances::EditerCellule(TModeleCoursComplexes& m, std::size_t ligne, std::uint8_t colonne) {
  if (!m.ModificationAutorisee || ligne >= Precisions.Nombre()) return false;
  TNetBase* base = m.Base();
  const std::vector<std::vector<std::int32_t>> groupes = GroupesDeLigne(m, ligne);
  // Applies a change to each group behind the row, across all the courses.
  const auto pourChaqueGroupe = [&](auto&& f) {
    for (std::size_t c = 0; c < groupes.size(); ++c)
      for (const std::int32_t g : groupes[c]) f(*m.Precisions[c], m.Precisions[c]->Groupe(g));
  };
  bool accepte = false;
  switch (colonne) {
    case CPMatiere: {
      std::uint32_t matiere = 0;
      if (!m.Application.ChoisirMatiere(matiere)) return false;
      pourChaqueGroupe([&](TPrecisionsCoursComplexe& p, TGroupeDePrecision& g) {
        // Choosing subject 0 puts back the subject of the course itself.
        p.SetMatiereProfesseur(g.RelationProfesseur, matiere != 0 ? matiere : TCours::GetMatiere(base, p.Cours));
      });
      accepte = true;
      break;
    }
    case CPGroupe:
    case CPClasse:
    case CPPartie:
    case CPSalle: {
      const std::uint8_t genre = lpsGenreDeColonne(colonne);
      // With several courses one choice applies to them all, which requires the same resources of
      // this genre in each.
      if (m.NombreCours() > 1 && !RessourcesIdentiques(m, {genre})) return false;
      std::vector<TPrecisionsCoursComplexe*> precisions;
      for (const auto& p : m.Precisions) precisions.push_back(p.get());
      accepte = m.Application.PreciserRessources(precisions, groupes, genre);
      break;
    }
    case CPAlt:
    case CPPond: {
      std::uint32_t valeur = 0;
      const bool alternance = colonne == CPAlt;
      if (!(alternance ? m.Application.ChoisirAlternance(valeur) : m.Application.ChoisirPonderation(valeur)))
        return false;
      // Alternation and weighting are changed by an order on the teacher relation of each group,
      // then that teacher is added to the resources the application must update.
      pourChaqueGroupe([&](TPrecisionsCoursComplexe&, TGroupeDePrecision& g) {
        (void)ModifierPrecisionRelationCoursRessource(&m.Contexte, m.NumeroBase, g.RelationProfesseur,
                                                      alternance ? MPAlternance : MPPonderation, {},
                                                      alternance ? 0 : valeur, alternance ? valeur : 0, 0);
        std::uint8_t genre = 0;
        std::uint32_t ressource = 0;
        if (TRelationCoursRessource::GetRessource(base, g.RelationProfesseur, genre, ressource))
          m.Application.AjouterRessourceAMettreAJour(genre, ressource);
      });
      accepte = true;
      break;
    }
    case CPNomGroupe: {
      if (ColonneNonModifiable(m, colonne)) return false;
      std::string commun;
      // Looks for a name common to all the groups, ignoring outer spaces, to offer as the starting
      // text.
      bool premier = true, homogene = true;
      pourChaqueGroupe([&](TPrecisionsCoursComplexe&, TGroupeDePrecision& g) {
        const std::string nom = lpsRogner(g.NomGroupe);
        if (premier) commun = nom;
        else if (nom != commun) homogene = false;
        premier = false;
      });
      // When the names differ, a translated text takes the place of the name; leaving it as it
      // stands counts as no change below.
      const std::string depart = homogene ? commun : TraduireOuCle("FicCoursComplexeSaisieNomGroupeHeterogene");
      std::string saisi;
      // The editor set on the model, when there is one, takes precedence over the application's
      // input.
      if (!(m.EditeurNomGroupe ? m.EditeurNomGroupe(depart, saisi) : m.Application.SaisirNomGroupe(depart, saisi)))
        return false;
      // Cut to the relation's 16 characters before anything reads it.
      saisi = lpsCouper(saisi, static_cast<std::size_t>(LongueurNomGroupeRelation));
      if (saisi == depart) return false;
      const std::string nom = lpsRogner(saisi);
      // An empty name is accepted and clears the name of the groups, so it skips the search for
      // duplicates.
      if (!nom.empty()) {
        // Refused, without a message, when another teacher relation of a group's course bears it.
        bool pris = false;
        for (std::size_t c = 0; c < groupes.size() && !pris; ++c) {
          if (groupes[c].empty()) continue;
          TPrecisionsCoursComplexe& p = *m.Precisions[c];
          TParGenre relations;
          TRelationCoursRessource::RelationsParGenre(base, p.Cours, true, false, p.Semaines, relations);
          for (const std::uint32_t r : relations[GenreProfesseur]) {
            // Relations belonging to this row are excluded, because its groups all receive the
            // same name.
            const bool duRang = std::any_of(groupes[c].begin(), groupes[c].end(),
                                            [&](std::int32_t g) { return p.Groupe(g).RelationProfesseur == r; });
            if (!duRang && TRelationCoursRessource::GetNomGroupe(base, r) == nom) pris = true;
          }
        }
        if (pris) return false;
      }
      // Only the groups in memory change here; the save at the end writes the name.
      pourChaqueGroupe([&](TPrecisionsCoursComplexe&, TGroupeDePrecision& g) { g.NomGroupe = nom; });
      accepte = true;
      break;
    }
    default: return false;
  }
  if (!accepte) return false;
  (void)m.EnregistrerPrecisions(false);
  m.Actualiser();
  return true;
}

void TListesPrecisionsSeances::InitialiserPrecisionsParDefaut(TModeleCoursComplexes& m) {
  if (!m.ModificationAutorisee) return;
  TNetBase* base = m.Base();
  // The default is the empty alternation's own number, not 0.
  const std::uint32_t sansAlternance = TAlternance::NumeroVide(base);
  for (const auto& p : m.Precisions) {
    // Must come first, since the loop below works on the groups as they stand after this call.
    p->Initialiser();
    const std::uint32_t matiere = TCours::GetMatiere(base, p->Cours);
    // Gives each teacher the course's subject, then resets weighting and alternation together in
    // one order.
    for (const auto& g : p->Groupes) {
      p->SetMatiereProfesseur(g->RelationProfesseur, matiere);
      (void)ModifierPrecisionRelationCoursRessource(&m.Contexte, m.NumeroBase, g->RelationProfesseur,
                                                    MPAlternance | MPPonderation, {}, 0, sansAlternance, 0);
    }
  }
  (void)m.EnregistrerPrecisions(true);
  m.Actualiser();
}

bool TListesPrecisionsSeances::AffecterMatieresPreferees(TModeleCoursComplexes& m) {
  if (!m.ModificationAutorisee) return false;
  // Any answer other than 6 stops here, before anything is modified.
  if (m.Application.ConfirmationsActives() &&
      AfficherMessageDonnees(&m.Contexte, TraduireOuCle("FicPreciConfirmerPrecisionMatierePref"), 1, 1 | 2) != 6)
    return false;
  TNetBase* base = m.Base();
  const std::uint32_t vide = TMatiere::NumeroVide(base);
  bool change = false;
  // The inner loop walks a copy of the associations, so calling SetMatiereProfesseur on the same
  // object can't disturb the iteration.
  for (const auto& p : m.Precisions)
    for (const auto& [relation, matiere] : TAssociationRelations(p->MatieresDesProfesseurs)) {
      const std::uint32_t prof = TRelationCoursRessource::GetNumeroRessource(base, relation);
      const std::uint32_t preferee = TAccesProfesseurs::GetMatierePref(base, prof);
      // Skips teachers with no preferred subject, with the empty subject, or already set to the
      // preferred one.
      if (preferee == 0 || preferee == vide || preferee == matiere) continue;
      p->SetMatiereProfesseur(relation, preferee);
      change = true;
    }
  // With nothing changed, neither the save nor the refresh takes place.
  if (!change) return false;
  (void)m.EnregistrerPrecisions(false);
  m.Actualiser();
  return true;
}

}  // namespace brevanor
