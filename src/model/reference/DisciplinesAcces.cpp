// The reads of disciplines and GEP disciplines by number, name and GEP discipline, their
// texts, lists and dumps, and the usage set of a discipline.
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/ServicesDisciplines.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "netbase/NetBase.h"
#include <cstring>

namespace brevanor {

namespace {

// A table without a cursor counts as no table, so the helpers below need one null test before they
// use Curseur().
TNetGenre* discaTable(TNetBase* base, const TGenreTable& genre) {
  TNetGenre* t = TableDuGenre(base, genre.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The output is reset first: after a failed read it holds a default record, never leftovers from
// an earlier call. Number 0 stands for no record and fails at once.
template <class T>
bool discaLire(TNetGenre* t, std::uint32_t numero, T& sortie) {
  sortie = T{};
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &sortie);
}

// Copies the record the table stands on, without moving it. The copy is a raw memcpy of sizeof(T)
// bytes, so T must be the in-memory record type of that very table.
template <class T>
bool discaCourant(TNetGenre* t, T& sortie) {
  sortie = T{};
  if (t == nullptr || TypeQo::ArticleCourant(t->Curseur()) == 0) return false;
  std::memcpy(&sortie, t->Article(), sizeof sortie);
  return true;
}

// The record of that key in the unique index 3 (the name), the table's position kept.
std::uint32_t discaChercher(TNetGenre* t, const void* cle) {
  if (t == nullptr) return 0;
  // The push and the pop must stay paired around the search. The caller receives only a number and
  // still has to call AllerA to stand on the record.
  t->EmpilerPosition();
  const std::uint32_t n = t->ChercherCle(3, cle);
  t->DepilerPosition();
  return n;
}

std::uint32_t discaNumeroDIdent(TNetGenre* t, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(t, ident);
}

// The separator goes in even when one of the texts is empty: a name "MATH" with no label and the
// separator " - " gives "MATH - ".
std::string discaNomEtLibelle(const TypeDiscipline& d, std::string_view separateur) {
  return LireTexteCourt(&d.Nom) + std::string(separateur) + LireTexteCourt(&d.Libelle);
}

}  // namespace

TNetGenre* TDiscipline::Table(TNetBase* base) { return discaTable(base, GenreDiscipline); }

// Searches index 3 with a key left at its defaults, which stands for the discipline with no name.
// Gives 0 when there is no such record or no table.
std::uint32_t TDiscipline::NumeroVide(TNetBase* base) {
  TypeDiscipline cle;
  return discaChercher(Table(base), &cle);
}

// False also when the table stands on no record, so false does not prove that a named discipline
// is current.
bool TDiscipline::EstVideCourante(TNetBase* base) {
  TypeDiscipline d;
  return discaCourant(Table(base), d) && d.Nom.Longueur == 0;
}

std::uint32_t TDiscipline::GetIdent(TNetBase* base, std::uint32_t discipline) {
  return TNetQo::IdentDeNumeroDe(Table(base), discipline);
}

std::uint32_t TDiscipline::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return discaNumeroDIdent(Table(base), ident);
}

// On success the table stands on the discipline found; when the name is unknown its position is
// unchanged.
bool TDiscipline::ChercherNom(TNetBase* base, std::string_view nom) {
  TNetGenre* t = Table(base);
  TypeDiscipline cle;
  // The name is cut to the field's width before the search, so a longer text finds the record that
  // holds its first LongueurNomDiscipline characters.
  EcrireTexteCourt(&cle.Nom, LongueurNomDiscipline, TexteCoupe(nom, LongueurNomDiscipline));
  const std::uint32_t n = discaChercher(t, &cle);
  // The test of n also covers a missing table: discaChercher then gives 0 and t is not
  // dereferenced.
  return n != 0 && t->AllerA(n);
}

// Several disciplines can share one GEP discipline; the first in the order of index 4 is taken.
// With none, the answer falls back to the unnamed discipline, which can itself be 0.
std::uint32_t TDiscipline::DeDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP) {
  const std::vector<std::uint32_t> liste = ListeDeDisciplineGEP(base, disciplineGEP);
  return !liste.empty() ? liste.front() : NumeroVide(base);
}

bool TDiscipline::Existe(TNetBase* base, std::uint32_t discipline) {
  TNetGenre* t = Table(base);
  return t != nullptr && discipline != 0 && t->Existe(discipline);
}

std::uint32_t TDiscipline::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

bool TDiscipline::LireArticle(TNetBase* base, std::uint32_t discipline, TypeDiscipline& sortie) {
  return discaLire(Table(base), discipline, sortie);
}

// A missing record gives a default TDuree and no error, so a caller that must tell the two apart
// has to call Existe first.
TDuree TDiscipline::GetRestitutionMoyens(TNetBase* base, std::uint32_t discipline) {
  TypeDiscipline d;
  return discaLire(Table(base), discipline, d) ? TDuree(d.RestitutionMoyens) : TDuree();
}

// Visits the records in the order of the index given. The visitor returns true to stop, and the
// result is true only when it did so; a full pass, or no table, gives false.
bool TDiscipline::PourChaque(TNetBase* base, std::int32_t index,
                             const std::function<bool(std::uint32_t, const TypeDiscipline&)>& visiteur) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  // The numbers are all collected before the first visit. A visitor may therefore move the table
  // or change an indexed field without shifting the positions still to be walked.
  std::vector<std::uint32_t> numeros;
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p)
    numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, index));
  for (std::uint32_t n : numeros) {
    TypeDiscipline d;
    // A record deleted since the numbers were collected no longer reads and is skipped.
    if (n != 0 && discaLire(t, n, d) && visiteur(n, d)) return true;
  }
  return false;
}

bool TDiscipline::PourChaqueDeDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP,
                                            const std::function<bool(std::uint32_t)>& visiteur) {
  // The whole table is walked and filtered. A record of another GEP discipline answers false,
  // which means "go on" to PourChaque, so the visitor sees only the matching ones.
  return PourChaque(base, 4, [&](std::uint32_t n, const TypeDiscipline& d) {
    return d.DisciplineGEP == disciplineGEP && visiteur(n);
  });
}

std::vector<std::uint32_t> TDiscipline::ListeDeDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP) {
  std::vector<std::uint32_t> liste;
  (void)PourChaqueDeDisciplineGEP(base, disciplineGEP, [&](std::uint32_t n) {
    liste.push_back(n);
    // Returning false keeps the walk going, so the list is complete.
    return false;
  });
  return liste;
}

// Works on the current record. Only the bits set in selection are tested, so the result is a
// subset of it and a caller pays only for the searches it asks for. No current record gives 0.
std::uint16_t TDiscipline::Utilisations(TNetBase* base, std::uint16_t selection) {
  TypeDiscipline d;
  TNetGenre* t = Table(base);
  if (!discaCourant(t, d)) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  std::uint16_t utilisations = 0;
  if ((selection & UD_Vide) != 0 && d.Nom.Longueur == 0) utilisations |= UD_Vide;
  // Courses are walked one position at a time up to the first that uses the discipline; one is
  // enough to set the bit.
  if ((selection & UD_Cours) != 0) {
    const TNetGenre* cours = TCours::Table(base);
    TypeCours c;
    for (std::uint32_t p = 1; cours != nullptr && cours->Curseur() != nullptr && p <= cours->NombreArticles(); ++p)
      if (TypeQo::LireALaPosition(cours->Curseur(), 1, p, &c) != 0 && c.Discipline == n) {
        utilisations |= UD_Cours;
        break;
      }
  }
  using R = RattachementDiscipline;
  struct TBitGroupe {
    std::uint16_t Bit;
    R Groupe;
  };
  // Each row ties a selection bit to the attachment group that answers for it; a further group
  // needs a row here, and the loop below stays as it is.
  static constexpr TBitGroupe groupes[] = {
      {UD_RelationsMatiereMEF, R::RelationsMatiereMEF},
      {UD_ServicesPrevisionnels, R::ServicesPrevisionnels},
      {UD_ServicesRepartition, R::ServicesRepartition},
      {UD_RelationsDisciplineStructurePRV, R::RelationsDisciplineStructurePRV},
      {UD_StructuresPRV, R::StructuresPRV},
      {UD_Matieres, R::Matieres},
      {UD_Professeurs, R::Professeurs},
      {UD_InfosProfesseur, R::InfosProfesseur},
      {UD_ServicesClassePrev, R::ServicesClassePrev},
      {UD_StructuresClassePrev, R::StructuresClassePrev},
  };
  // When the base has no attachment service, none of the bits in the table above can be set; the
  // empty-name and course bits do not depend on it.
  if (IRattachementsDisciplines* r = RattachementsDisciplines(base))
    for (const TBitGroupe& g : groupes)
      if ((selection & g.Bit) != 0 && !r->Rattaches(g.Groupe, n).empty()) utilisations |= g.Bit;
  return utilisations;
}

// UD_Vide is in the mask, so the unnamed discipline counts as used even when nothing refers to it.
// The forecast, distribution and structure groups are not consulted here.
bool TDiscipline::EstUtilisee(TNetBase* base) {
  return Utilisations(base, UD_Vide | UD_Cours | UD_Matieres | UD_Professeurs | UD_InfosProfesseur) != 0;
}

// A discipline that does not exist, number 0 and a missing table all answer true, the same as a
// discipline in use.
bool TDiscipline::EstUtiliseeOuInexistante(TNetBase* base, std::uint32_t discipline) {
  TNetGenre* t = Table(base);
  if (t == nullptr || discipline == 0 || !t->Existe(discipline)) return true;
  // EstUtilisee looks at the current record only, so the table is moved to the discipline asked
  // about, then put back where the caller had it.
  t->EmpilerPosition();
  (void)t->AllerA(discipline);
  const bool utilisee = EstUtilisee(base);
  t->DepilerPosition();
  return utilisee;
}

// The "Courant" readers take the record the table stands on, the others a record number. Both give
// an empty text when there is nothing to read.
std::string TDiscipline::GetNomCourant(TNetBase* base) {
  TypeDiscipline d;
  return discaCourant(Table(base), d) ? LireTexteCourt(&d.Nom) : std::string();
}
std::string TDiscipline::GetNom(TNetBase* base, std::uint32_t discipline) {
  TypeDiscipline d;
  return discaLire(Table(base), discipline, d) ? LireTexteCourt(&d.Nom) : std::string();
}
std::string TDiscipline::GetLibelleCourant(TNetBase* base) {
  TypeDiscipline d;
  return discaCourant(Table(base), d) ? LireTexteCourt(&d.Libelle) : std::string();
}
std::string TDiscipline::GetLibelle(TNetBase* base, std::uint32_t discipline) {
  TypeDiscipline d;
  return discaLire(Table(base), discipline, d) ? LireTexteCourt(&d.Libelle) : std::string();
}
std::string TDiscipline::GetNomEtLibelleCourant(TNetBase* base, std::string_view separateur) {
  TypeDiscipline d;
  return discaCourant(Table(base), d) ? discaNomEtLibelle(d, separateur) : std::string();
}
std::string TDiscipline::GetNomEtLibelle(TNetBase* base, std::uint32_t discipline, std::string_view separateur) {
  TypeDiscipline d;
  return discaLire(Table(base), discipline, d) ? discaNomEtLibelle(d, separateur) : std::string();
}

namespace {
// The member pointer selects which duration field to format, so both duration texts share the same
// checks. The base's context is tested first because the formatter takes it by reference.
std::string discaTexteDuree(TNetBase* base, double TypeDiscipline::*champ) {
  TypeDiscipline d;
  std::string texte;
  if (base == nullptr || base->Contexte() == nullptr || !discaCourant(TDiscipline::Table(base), d)) return texte;
  TOutilDuree::FormaterDuree(*base->Contexte(), TDuree(d.*champ), texte);
  return texte;
}
}  // namespace

std::string TDiscipline::TexteHSADisciplineCourant(TNetBase* base) {
  return discaTexteDuree(base, &TypeDiscipline::HSADiscipline);
}
std::string TDiscipline::TexteRestitutionMoyensCourant(TNetBase* base) {
  return discaTexteDuree(base, &TypeDiscipline::RestitutionMoyens);
}
// No current record gives an empty text, which differs from a record whose count is 0, shown as a
// number.
std::string TDiscipline::TexteNombrePosteCourant(TNetBase* base) {
  TypeDiscipline d;
  return discaCourant(Table(base), d) ? std::to_string(d.NombrePoste) : std::string();
}

std::vector<std::pair<std::string, std::uint32_t>> TDiscipline::RemplirListe(TNetBase* base) {
  std::vector<std::pair<std::string, std::uint32_t>> liste;
  (void)PourChaque(base, 3, [&](std::uint32_t n, const TypeDiscipline& d) {
    // The name plus three spaces is cut to 11 characters, then the whole item to 26. A 5-character
    // name takes 8 and leaves 18 for the label; a 10-character name keeps one space and leaves 15.
    const std::string item = TexteCoupe(TexteCoupe(LireTexteCourt(&d.Nom) + "   ", 11) + LireTexteCourt(&d.Libelle), 26);
    liste.emplace_back(item, n);
    return false;
  });
  return liste;
}

std::string TDiscipline::DecrireArticle(TNetBase* base, std::uint32_t discipline, std::uint32_t champs,
                                        std::string_view suffixe, std::int32_t retrait, std::int32_t profondeur,
                                        bool parIdent) {
  // This takes the table straight from TableDuGenre, so unlike the reads above it does not require
  // a cursor.
  TNetGenre* t = TableDuGenre(base, GenreDiscipline.Nom);
  // The brevanor:: prefix is needed: inside the class, the plain name would find this member and
  // hide the free function.
  return t != nullptr ? brevanor::DecrireArticle(t, discipline, champs, suffixe, retrait, profondeur, parIdent)
                      : std::string();
}

// ---------------------------------------------------------------------------
// GEP disciplines

TNetGenre* TableDisciplineGEP(TNetBase* base) { return discaTable(base, GenreDisciplineGEP); }

std::uint32_t DisciplineGEPDIdent(TNetBase* base, std::uint32_t ident) {
  return discaNumeroDIdent(TableDisciplineGEP(base), ident);
}

// Gives 0 when the record cannot be read.
std::uint32_t IdentDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP) {
  TypeDisciplineGEP g;
  return discaLire(TableDisciplineGEP(base), disciplineGEP, g) ? g.Ident : 0;
}

// Same contract as TDiscipline::ChercherNom: the name is cut to the field's width, and the table
// moves only when a record is found.
bool ChercherDisciplineGEPNom(TNetBase* base, std::string_view nom) {
  TNetGenre* t = TableDisciplineGEP(base);
  TypeDisciplineGEP cle;
  EcrireTexteCourt(&cle.Nom, LongueurNomDisciplineGEP, TexteCoupe(nom, LongueurNomDisciplineGEP));
  const std::uint32_t n = discaChercher(t, &cle);
  return n != 0 && t->AllerA(n);
}

bool ExisteDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP) {
  TNetGenre* t = TableDisciplineGEP(base);
  return t != nullptr && disciplineGEP != 0 && t->Existe(disciplineGEP);
}

std::string GetNomDisciplineGEPCourant(TNetBase* base) {
  TypeDisciplineGEP g;
  return discaCourant(TableDisciplineGEP(base), g) ? LireTexteCourt(&g.Nom) : std::string();
}
std::string GetNomDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP) {
  TypeDisciplineGEP g;
  return discaLire(TableDisciplineGEP(base), disciplineGEP, g) ? LireTexteCourt(&g.Nom) : std::string();
}
std::string GetLibelleDisciplineGEPCourant(TNetBase* base) {
  TypeDisciplineGEP g;
  return discaCourant(TableDisciplineGEP(base), g) ? LireTexteCourt(&g.Libelle) : std::string();
}
// The read's result is ignored on purpose of the reset in discaCourant: with no current record the
// word shown is that of a default Traite, not an empty text.
std::string GetTraiteDisciplineGEPCourant(TNetBase* base) {
  TypeDisciplineGEP g;
  (void)discaCourant(TableDisciplineGEP(base), g);
  return MotBooleenDump(g.Traite);
}

std::string DecrireDisciplineGEP(TNetBase* base, std::uint32_t disciplineGEP, std::uint32_t champs,
                                 std::string_view suffixe, std::int32_t retrait, std::int32_t profondeur,
                                 bool parIdent) {
  TNetGenre* t = TableDuGenre(base, GenreDisciplineGEP.Nom);
  return t != nullptr ? DecrireArticle(t, disciplineGEP, champs, suffixe, retrait, profondeur, parIdent)
                      : std::string();
}

}  // namespace brevanor
