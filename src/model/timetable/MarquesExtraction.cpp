/*
 * Sets, clears and reads the extraction mark carried by several kinds of records, and looks for
 * records still without it. Shared templates do the work from a TMarqueGenre description, and the
 * functions taking a genre number route 0, 1, 2 and 4 to professors, groups, classes and rooms. A
 * write by number moves the table to the record, then uses the current-record write. Rooms that
 * belong to a group are mostly answered for by the group. Courses take their own path, which
 * follows the links between father and children and flags the durations for recalculation.
 */
#include "model/timetable/MarquesExtraction.h"

#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/DureeCours.h"
#include "model/courses/Eleves.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/Rencontres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/Responsables.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"

namespace brevanor {

namespace {

// What a kind's current-record accessor tests before writing.
enum class TRegleMarque : std::uint8_t {
  InchangeAvantRefus,  // true at once when unchanged, then the refusal
  RefusAvantInchange,  // the refusal first (rooms)
  Toujours,            // always set and written
};

// Ties a kind to its table, its mark field and its write rule, so that the templates below need no
// code of their own for a kind.
template <class T>
struct TMarqueGenre {
  TNetGenre* (*Table)(TNetBase*);
  std::uint8_t T::*Champ;
  TRegleMarque Regle;
  // Null when the kind refuses nothing. A refused record can be neither marked nor cleared, and
  // meExisteNonMarque passes over it.
  bool (*Refuse)(const T&);
};

// True means the record holds the value, whether it was written now or already had it. False means
// no current record, a refusal or a failed write.
template <class T>
bool meSetCourant(TNetBase* base, const TMarqueGenre<T>& genre, bool valeur) {
  TNetGenre* t = base != nullptr ? genre.Table(base) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr || TypeQo::ArticleCourant(t->Curseur()) == 0) return false;
  auto* article = reinterpret_cast<T*>(t->Article());
  const std::uint8_t v = valeur ? 1 : 0;
  const bool inchange = article->*genre.Champ == v;
  const bool refuse = genre.Refuse != nullptr && genre.Refuse(*article);
  // The order of the two tests shows only for a record both refused and unchanged. Clearing an
  // unmarked group without a name gives true, while the same call on an unmarked room without a
  // name gives false.
  switch (genre.Regle) {
    case TRegleMarque::InchangeAvantRefus:
      if (inchange) return true;
      if (refuse) return false;
      break;
    case TRegleMarque::RefusAvantInchange:
      if (refuse) return false;
      if (inchange) return true;
      break;
    case TRegleMarque::Toujours: break;
  }
  // The field is changed in the table's own record buffer, so this comes after the tests: a
  // refused record must not be left altered in memory.
  article->*genre.Champ = v;
  return TypeQo::EcrireCourant(t->Curseur());
}

template <class T>
bool meSetNumero(TNetBase* base, const TMarqueGenre<T>& genre, std::uint32_t numero, bool valeur) {
  TNetGenre* t = base != nullptr ? genre.Table(base) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr || numero == 0) return false;
  // Taken before AllerA moves the table and held until the return, so it also covers the write.
  const TPositionGardee garde(t);
  // Stopping here matters: meSetCourant writes whichever record is current, which would be the
  // wrong one after a failed move.
  if (!t->AllerA(numero)) return false;
  return meSetCourant(base, genre, valeur);
}

template <class T>
bool meEstCourant(TNetBase* base, const TMarqueGenre<T>& genre) {
  TNetGenre* t = base != nullptr ? genre.Table(base) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr || TypeQo::ArticleCourant(t->Curseur()) == 0) return false;
  return reinterpret_cast<const T*>(t->Article())->*genre.Champ != 0;
}

// Reads the record by number into a local copy instead of calling AllerA, so no position guard is
// needed. Number 0 and a record that cannot be read both count as unmarked.
template <class T>
bool meEstNumero(TNetBase* base, const TMarqueGenre<T>& genre, std::uint32_t numero) {
  TNetGenre* t = base != nullptr ? genre.Table(base) : nullptr;
  T article;
  return t != nullptr && t->Curseur() != nullptr && numero != 0 &&
         TypeQo::LireArticle(t->Curseur(), numero, &article) && article.*genre.Champ != 0;
}

const TMarqueGenre<TypeProfesseur> meProfesseurs{
    &TAccesProfesseurs::Table, &TypeProfesseur::EstExtrait, TRegleMarque::InchangeAvantRefus,
    [](const TypeProfesseur& p) { return TAccesProfesseurs::EstVideArticle(p) || TAccesProfesseurs::EstNonDesigne(p); }};
const TMarqueGenre<TypeGroupe> meGroupes{&TAccesGroupes::Table, &TypeGroupe::EstExtrait,
                                         TRegleMarque::InchangeAvantRefus,
                                         [](const TypeGroupe& g) { return g.Nom.Longueur == 0; }};
const TMarqueGenre<TypeClasse> meClasses{&TAccesClasses::Table, &TypeClasse::EstExtraite,
                                         TRegleMarque::InchangeAvantRefus, &TAccesClasses::EstVideArticle};
const TMarqueGenre<TypeMatiere> meMatieres{&TMatiere::Table, &TypeMatiere::EstExtraite,
                                           TRegleMarque::InchangeAvantRefus, &TMatiere::EstVide};
const TMarqueGenre<TypeSalle> meSalles{&TAccesSalles::Table, &TypeSalle::EstExtraite,
                                       TRegleMarque::RefusAvantInchange,
                                       [](const TypeSalle& s) { return s.Nom.Longueur == 0; }};
const TMarqueGenre<TypeResponsable> meResponsables{&TAccesResponsables::Table, &TypeResponsable::EstExtrait,
                                                   TRegleMarque::InchangeAvantRefus, nullptr};
// Pupils and meetings have no refusal and skip no write, so the result of setting their mark is
// that of the write itself.
const TMarqueGenre<TypeEleve> meEleves{&TEleve::Table, &TypeEleve::EstExtrait, TRegleMarque::Toujours, nullptr};
const TMarqueGenre<TypeRencontre> meRencontres{&TRencontre::Table, &TypeRencontre::Extraite, TRegleMarque::Toujours,
                                              nullptr};


// Writes a course's mark by number (a working field: straight into the record table).
void meEcrireMarqueCours(TNetBase* base, std::uint32_t cours, std::uint8_t valeur) {
  // The base is not tested here; MarquerExtractionCours has done so before it calls.
  TNetGenre* t = TCours::Table(base);
  TypeCours c;
  if (t == nullptr || t->Curseur() == nullptr || !TypeQo::LireArticle(t->Curseur(), cours, &c) ||
      c.EstExtrait == valeur)
    return;
  c.EstExtrait = valeur;
  (void)TypeQo::Modifier(t->Curseur(), cours, &c);
  // The write went to the stored record, not to the table's buffer. When that course is current,
  // the buffer is read again so that it does not keep the old mark.
  if (TypeQo::ArticleCourant(t->Curseur()) == cours) (void)TypeQo::Relire(t->Curseur());
}

}  // namespace

bool SetExtraitProfesseurCourant(TNetBase* base, bool valeur) { return meSetCourant(base, meProfesseurs, valeur); }
bool SetExtraitProfesseur(TNetBase* base, std::uint32_t professeur, bool valeur) {
  return meSetNumero(base, meProfesseurs, professeur, valeur);
}
bool SetExtraitGroupeCourant(TNetBase* base, bool valeur) { return meSetCourant(base, meGroupes, valeur); }
bool SetExtraitGroupe(TNetBase* base, std::uint32_t groupe, bool valeur) {
  return meSetNumero(base, meGroupes, groupe, valeur);
}
bool SetExtraitClasseCourante(TNetBase* base, bool valeur) { return meSetCourant(base, meClasses, valeur); }
bool SetExtraitClasse(TNetBase* base, std::uint32_t classe, bool valeur) {
  return meSetNumero(base, meClasses, classe, valeur);
}
bool SetExtraitMatiereCourante(TNetBase* base, bool valeur) { return meSetCourant(base, meMatieres, valeur); }
bool SetExtraitMatiere(TNetBase* base, std::uint32_t matiere, bool valeur) {
  return meSetNumero(base, meMatieres, matiere, valeur);
}
bool SetExtraitSalleCourante(TNetBase* base, bool valeur) { return meSetCourant(base, meSalles, valeur); }
bool SetExtraitSalle(TNetBase* base, std::uint32_t salle, bool valeur) {
  return meSetNumero(base, meSalles, salle, valeur);
}
bool SetExtraitResponsableCourant(TNetBase* base, bool valeur) { return meSetCourant(base, meResponsables, valeur); }
bool SetExtraitResponsable(TNetBase* base, std::uint32_t responsable, bool valeur) {
  return meSetNumero(base, meResponsables, responsable, valeur);
}
bool SetExtraitEleveCourant(TNetBase* base, bool valeur) { return meSetCourant(base, meEleves, valeur); }
bool SetExtraitEleve(TNetBase* base, std::uint32_t eleve, bool valeur) {
  return meSetNumero(base, meEleves, eleve, valeur);
}

bool ExtraireRencontreCourante(TNetBase* base, bool valeur) { return meSetCourant(base, meRencontres, valeur); }
bool ExtraireRencontre(TNetBase* base, std::uint32_t rencontre, bool valeur) {
  return meSetNumero(base, meRencontres, rencontre, valeur);
}

// Only 0, 1, 2 and 4 are handled; 3 and anything else write nothing and give false. The other
// switches on the genre number accept the same four values.
bool SetExtraitCourantGenre(TNetBase* base, std::uint8_t genre, bool valeur) {
  switch (genre) {
    case 0: return SetExtraitProfesseurCourant(base, valeur);
    case 1: return SetExtraitGroupeCourant(base, valeur);
    case 2: return SetExtraitClasseCourante(base, valeur);
    case 4: return SetExtraitSalleCourante(base, valeur);
    default: return false;
  }
}

bool SetExtraitGenre(TNetBase* base, std::uint8_t genre, std::uint32_t numero, bool valeur) {
  switch (genre) {
    case 0: return SetExtraitProfesseur(base, numero, valeur);
    case 1: return SetExtraitGroupe(base, numero, valeur);
    case 2: return SetExtraitClasse(base, numero, valeur);
    case 4: return SetExtraitSalle(base, numero, valeur);
    default: return false;
  }
}

// The result is that of the last number, and true for an empty list: outcomes of false then true
// give true. A refusal does not stop the numbers after it.
bool SetExtraitListeGenre(TNetBase* base, std::uint8_t genre, std::span<const std::uint32_t> numeros, bool valeur) {
  bool resultat = true;
  for (const std::uint32_t n : numeros) resultat = SetExtraitGenre(base, genre, n, valeur);
  return resultat;
}

TNetGenre* TableGenreExtraction(TNetBase* base, std::uint8_t genre) {
  switch (genre) {
    case 0: return TAccesProfesseurs::Table(base);
    case 1: return TAccesGroupes::Table(base);
    case 2: return TAccesClasses::Table(base);
    case 4: return TAccesSalles::Table(base);
    default: return nullptr;
  }
}

bool SetExtraitTousGenre(TNetBase* base, std::uint8_t genre, bool valeur) {
  TNetGenre* t = base != nullptr ? TableGenreExtraction(base, genre) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // Gathered first: the mark is a key of an index of the table.
  std::vector<std::uint32_t> numeros;
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  // Positions run from 1 to the count included, and a position that yields number 0 is skipped.
  for (std::uint32_t p = 1; p <= nombre; ++p)
    if (const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0)) numeros.push_back(n);
  const TPositionGardee garde(t);
  // Stays false when no record is reached; otherwise it holds the outcome of the last one written.
  bool resultat = false;
  for (const std::uint32_t n : numeros) {
    // A room inside a group is left alone, because EstExtraitGenre reads the mark of its root
    // group instead of its own.
    if (genre == 4 && TRelationSalles::GroupeDeSalle(base, n) != 0) continue;
    if (t->AllerA(n)) resultat = SetExtraitCourantGenre(base, genre, valeur);
  }
  return resultat;
}

bool EstExtraitCourantGenre(TNetBase* base, std::uint8_t genre) {
  switch (genre) {
    case 0: return meEstCourant(base, meProfesseurs);
    case 1: return meEstCourant(base, meGroupes);
    case 2: return meEstCourant(base, meClasses);
    // Rooms do not use meEstCourant, since their answer depends on more than the field of the
    // current record.
    case 4: return EstExtraiteSalleCourante(base, false);
    default: return false;
  }
}

bool EstExtraitGenre(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  switch (genre) {
    case 0: return meEstNumero(base, meProfesseurs, numero);
    case 1: return meEstNumero(base, meGroupes, numero);
    case 2: return meEstNumero(base, meClasses, numero);
    case 4: {
      // The room itself must exist, as the mark read below may belong to another record.
      if (base == nullptr || !TAccesSalles::Existe(base, numero)) return false;
      const std::uint32_t racine = TRelationSalles::GroupeRacineDeSalle(base, numero);
      // If room 12 has root group 5, the mark of 5 is read; if room 8 has no group, the root is 0
      // and its own mark is read.
      return meEstNumero(base, meSalles, racine != 0 ? racine : numero);
    }
    default: return false;
  }
}

namespace {

// Some record of the kind's table, not refused and passing the filter, without its mark.
template <class T>
bool meExisteNonMarque(TNetBase* base, const TMarqueGenre<T>& genre, bool (*garder)(TNetBase*, std::uint32_t) = nullptr) {
  TNetGenre* t = base != nullptr ? genre.Table(base) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr) return false;
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  T article;
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    // A failed read is dropped before the mark is tested, so the contents left in article by an
    // earlier record are never judged.
    if (n == 0 || !TypeQo::LireArticle(t->Curseur(), n, &article) || article.*genre.Champ != 0) continue;
    if (genre.Refuse != nullptr && genre.Refuse(article)) continue;
    // The filter comes last, so its lookup is made only for unmarked records that are not refused.
    if (garder != nullptr && !garder(base, n)) continue;
    return true;
  }
  return false;
}

}  // namespace

bool ExisteNonExtraitGenre(TNetBase* base, std::uint8_t genre) {
  switch (genre) {
    case 0: return meExisteNonMarque(base, meProfesseurs);
    case 1: return meExisteNonMarque(base, meGroupes);
    case 2: return meExisteNonMarque(base, meClasses);
    case 4:
      return meExisteNonMarque(base, meSalles, [](TNetBase* b, std::uint32_t salle) {
        // Matches SetExtraitTousGenre, which skips grouped rooms. Without this filter, their own
        // unmarked records would still be reported after all rooms had been marked.
        return TRelationSalles::GroupeDeSalle(b, salle) == 0;
      });
    default: return false;
  }
}

bool ExisteMatiereNonExtraite(TNetBase* base) { return meExisteNonMarque(base, meMatieres); }
bool ExisteEleveNonExtrait(TNetBase* base) { return meExisteNonMarque(base, meEleves); }
bool ExisteResponsableNonExtrait(TNetBase* base) { return meExisteNonMarque(base, meResponsables); }

// Children are left out because MarquerExtractionCours can mark a father and leave its children
// unmarked; counting them would report a course as missing although its father is marked.
bool ExisteCoursNonExtrait(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TCours::Table(base) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr) return false;
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  TypeCours c;
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    if (n != 0 && TypeQo::LireArticle(t->Curseur(), n, &c) && c.StatutCours == SC_EnseignementNormal &&
        c.Parente != PC_CoursFils && c.EstExtrait == 0)
      return true;
  }
  return false;
}

bool EstExtraiteSalleCourante(TNetBase* base, bool groupesDeployes) {
  const std::uint32_t salle = base != nullptr ? TAccesSalles::Courante(base) : 0;
  return salle != 0 && TAccesSalles::EstExtraite(base, salle, groupesDeployes);
}

// Only ever sets the mark. It goes to the root group when the room has one, the place where
// EstExtraitGenre looks for it.
bool ExtraireSalleOuGroupe(TNetBase* base, std::uint32_t salle) {
  if (base == nullptr) return false;
  const std::uint32_t racine = TRelationSalles::GroupeRacineDeSalle(base, salle);
  return SetExtraitSalle(base, racine != 0 ? racine : salle, true);
}

// Moves the mark from rooms to the groups above them. With room 12 in groups 5 and 9 and valeur
// true, 12 is cleared while 5 and 9 are marked. The room is cleared whatever valeur is, and a room
// without groups simply takes the value. Single failures are ignored and the loop goes on.
void SetExtraitSalles(TNetBase* base, std::span<const std::uint32_t> salles, bool valeur) {
  if (base == nullptr || TAccesSalles::Table(base) == nullptr) return;
  for (const std::uint32_t salle : salles) {
    const std::vector<std::uint32_t> groupes = TRelationSalles::GroupesAscendants(base, salle, false);
    if (groupes.empty()) {
      (void)SetExtraitSalle(base, salle, valeur);
      continue;
    }
    (void)SetExtraitSalle(base, salle, false);
    for (const std::uint32_t g : groupes) (void)SetExtraitSalle(base, g, valeur);
  }
}

// Marks or clears a normal teaching course together with its family. A child passes the request to
// its father, which then decides for the children.
void MarquerExtractionCours(TNetBase* base, std::uint32_t cours, bool valeur, bool filsAffiches) {
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal) return;
  const std::uint8_t v = valeur ? 1 : 0;
  if (c.Parente == PC_CoursFils) {
    // A child already at the value ends the call, without a look at its father. The test on
    // CoursPere keeps a child without a father, or one naming itself, from recursing.
    if (c.EstExtrait != v && c.CoursPere != 0 && c.CoursPere != cours)
      MarquerExtractionCours(base, c.CoursPere, valeur, filsAffiches);
    return;
  }
  // Clearing reaches the children even when they are not shown, so no hidden child stays marked;
  // marking reaches them only with filsAffiches. This runs before the father's own test, so
  // children can still be brought in line when the father already has the value.
  if (c.Parente == PC_CoursPere && (filsAffiches || !valeur))
    for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) meEcrireMarqueCours(base, fils, v);
  if (c.EstExtrait != v) {
    meEcrireMarqueCours(base, cours, v);
    // Asked for only when the mark of the father or simple course changes; a change limited to the
    // children does not trigger it.
    MarquerDureesCoursARecalculer(base);
  }
}

void ExtraireCoursCourant(TNetBase* base, bool valeur, bool filsAffiches) {
  const std::uint32_t cours = base != nullptr ? TCours::Courant(base) : 0;
  if (cours != 0) MarquerExtractionCours(base, cours, valeur, filsAffiches);
}

void ExtraireListeCours(TNetBase* base, std::span<const std::uint32_t> cours, bool filsAffiches) {
  if (base == nullptr) return;
  for (const std::uint32_t n : cours) {
    TypeCours c;
    // A child in the list is skipped here, whereas MarquerExtractionCours would have passed it on
    // to its father. A father is therefore marked only if it is listed itself.
    if (!TCours::Lire(base, n, c) || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils) continue;
    MarquerExtractionCours(base, n, true, filsAffiches);
  }
}

void ExtraireTousLesCours(TNetBase* base, bool valeur, bool filsAffiches) {
  if (base == nullptr) return;
  const std::uint8_t v = valeur ? 1 : 0;
  // Gathered first and marked after the visit, because marking changes EstExtrait, the very field
  // the selection tests.
  std::vector<std::uint32_t> aMarquer;
  (void)TCours::PourChaqueSelon(
      base,
      [v](const TypeCours& c) {
        // A father already at the value is not gathered, so its children are left as they are.
        return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils && c.EstExtrait != v;
      },
      [&](std::uint32_t n) {
        aMarquer.push_back(n);
        return false;
      });
  for (const std::uint32_t n : aMarquer) MarquerExtractionCours(base, n, valeur, filsAffiches);
}

}  // namespace brevanor
