// The accessors of the teacher table, the teacher services of a base, the after-read step and
// the merge of teachers from another base.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ProfesseursInterne.h"
#include "model/establishment/EtablissementsVS.h"
#include "model/establishment/Statuts.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// What a base keeps: its teachers' services (none installed: nil) and the last uses computed.
struct TProfesseursAccesBase {
  // Held as a plain pointer: nothing here deletes it, so whoever installs the services keeps them
  // alive until they are replaced or a null pointer is installed.
  IServicesProfesseurs* Services = nullptr;
  TUtilisationsProfesseur DernieresUtilisations{};
};
using TProfesseursAccesEtat = TEtatsParBase<TProfesseursAccesBase>;
// Only the address of this constant counts: it is the key under which the per-base state is found
// in the context, so every access has to pass this same object.
const char professeursAccesCle = 0;

// A missing base, a base without context and a base with no services installed all come back as
// nullptr, so callers have a single case to test.
IServicesProfesseurs* pfaServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesProfesseurs(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// The record is cleared before anything can fail, so callers never see stale fields after a false.
// Number 0 means "no teacher" and is refused before the cursor is asked.
bool pfaLire(TNetBase* base, std::uint32_t professeur, TypeProfesseur& article) {
  article = TypeProfesseur{};
  TNetGenre* t = TAccesProfesseurs::Table(base);
  return t != nullptr && t->Curseur() != nullptr && professeur != 0 &&
         TypeQo::LireArticle(t->Curseur(), professeur, &article);
}

// The first character of a text in upper case (ASCII letters; another character as it is).
std::string pfaInitiale(const std::string& texte) {
  if (texte.empty()) return {};
  std::string premier = platform::PremiersCaracteres(texte, 1);
  // The size test leaves a first character of several bytes untouched, since changing one of its
  // bytes would corrupt it. The cast is required because toupper is undefined for negative char
  // values.
  if (premier.size() == 1) premier[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(premier[0])));
  return premier;
}

// With no services the label is empty, and FormaterNom then leaves out the civility together with
// its space or parentheses.
std::string pfaCivilite(TNetBase* base, std::uint32_t civilite) {
  IServicesProfesseurs* s = pfaServices(base);
  return s != nullptr ? s->LibelleCivilite(civilite) : std::string();
}

std::string pfaDuree(TNetBase* base, double duree) {
  std::string texte;
  // The display mode of durations is reached through the context; without one the text falls back
  // to hours and minutes.
  if (base != nullptr && base->Contexte() != nullptr)
    TOutilDuree::FormaterDuree(*base->Contexte(), TDuree(duree), texte);
  else
    TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(duree), texte);
  return texte;
}

// A maximum of 8 reads "*", while 5 reads "5" and 0 reads "0": zero is a real limit here, not the
// absence of one.
std::string pfaDemiJournees(std::uint32_t v) {
  return v == ProfesseurSansMaximumDemiJournees ? "*" : std::to_string(v);
}

}  // namespace

IServicesProfesseurs* ServicesDesProfesseurs(TContexteApplication& contexte, std::int32_t numeroBase) {
  const TProfesseursAccesBase* e = TProfesseursAccesEtat::Trouver(contexte, &professeursAccesCle, numeroBase);
  return e != nullptr ? e->Services : nullptr;
}

void InstallerServicesProfesseurs(TContexteApplication& contexte, std::int32_t numeroBase,
                                  IServicesProfesseurs* services) {
  // Removing services uses Trouver, so a base that never had any state does not get one just to
  // hold a null pointer. The last computed uses stay in place, since only the pointer is reset.
  if (services != nullptr)
    TProfesseursAccesEtat::Obtenir(contexte, &professeursAccesCle, numeroBase).Services = services;
  else if (TProfesseursAccesBase* e = TProfesseursAccesEtat::Trouver(contexte, &professeursAccesCle, numeroBase))
    e->Services = nullptr;
}

TNetGenre* TAccesProfesseurs::Table(TNetBase* base) { return TableDuGenre(base, GenreTableProfesseur); }

std::uint32_t TAccesProfesseurs::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? TypeQo::NombreArticles(t->Curseur()) : 0;
}

bool TAccesProfesseurs::Existe(TNetBase* base, std::uint32_t professeur) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr && professeur != 0 && t->Existe(professeur);
}

bool TAccesProfesseurs::LireArticle(TNetBase* base, std::uint32_t professeur, TypeProfesseur& article) {
  return pfaLire(base, professeur, article);
}

std::uint32_t TAccesProfesseurs::NumeroCourant(TNetBase* base) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  // The cursor's current number is checked against the table, so callers get either a teacher that
  // exists or 0.
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  return t->Existe(n) ? n : 0;
}

bool TAccesProfesseurs::LireCourant(TNetBase* base, TypeProfesseur& article) {
  // When nothing is current the number is 0, which pfaLire refuses after clearing the record.
  return pfaLire(base, NumeroCourant(base), article);
}

void TAccesProfesseurs::InitialiserArticle(TNetBase* base, TypeProfesseur& article) {
  // The defaults that need no base are set first, so a null base still gives a cleared record with
  // its constants filled in.
  article = TypeProfesseur{};
  article.NombreDOccurences = 1;
  // Stored durations are fractions of a day: 1.0 / 24 is one hour.
  article.MaxHeuresServices = 1.0 / 24;
  article.MaxMatinsTravailles = ProfesseurSansMaximumDemiJournees;
  article.MaxApresMidisTravailles = ProfesseurSansMaximumDemiJournees;
  if (base == nullptr) return;
  article.Discipline = TDiscipline::NumeroVide(base);
  article.MatierePref = TMatiere::NumeroVide(base);
  const TGrilleSemaine grille = GrilleDeBase(base);
  // The shortening is counted in grid steps: with four steps per hour the value is 4, that is one
  // hour. The numbers of shortened days stay at 0.
  article.HeuresEcourteesMatin = grille.PasParHeure;
  article.HeuresEcourteesApresMidi = grille.PasParHeure;
  if (IServicesProfesseurs* s = pfaServices(base)) {
    // Both defaults are asked for with false, so preparing a blank record does not add default
    // articles to the base; 0 is kept when there are none.
    article.Civilite = s->CiviliteParDefaut(false);
    article.Statut = s->StatutDefinitifParDefaut(false);
    article.QuotiteService = s->QuotiteServiceParDefaut();
  } else {
    // Without services only the status has another source; the civility and the service quota keep
    // the 0 of the cleared record.
    article.Statut = NumeroStatutDefinitifParDefaut(base);
  }
}

std::string TAccesProfesseurs::NomNonDesigne() {
  std::string nom;
  TraduireCle("WinProfesseur/NomProfNonDesigné", nom);
  // The cut matches the width of the name field: a translation longer than 30 characters would
  // otherwise never equal a stored name.
  return platform::PremiersCaracteres(nom, LongueurNomProfesseur);
}

bool TAccesProfesseurs::EstNonDesigne(const TypeProfesseur& article) {
  // The comparison is exact, case included, and uses the translation obtained at the moment of the
  // call, not a mark held in the record.
  return LireTexteCourt(&article.Nom) == NomNonDesigne();
}

std::uint32_t TAccesProfesseurs::NumeroVide(TNetBase* base) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  // A default-constructed key has an empty name and an empty first name, which is exactly the
  // definition of the empty teacher.
  TypeProfesseur cle;
  // The key search moves the table's cursor; the guard brings the position back when the function
  // returns.
  const TPositionGardee garde(t);
  return t->ChercherCle(3, &cle);
}

std::uint32_t TAccesProfesseurs::NumeroNonDesigne(TNetBase* base) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TypeProfesseur cle;
  // Only the name is filled in: the key's first name stays empty, so a teacher with the same name
  // and a first name is not the one searched for.
  EcrireTexteCourt(&cle.Nom, LongueurNomProfesseur, NomNonDesigne());
  const TPositionGardee garde(t);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // The index ignores case; the not-designated teacher's name is its translation exactly.
  return n != 0 && GetNom(base, n) == NomNonDesigne() ? n : 0;
}

bool TAccesProfesseurs::EstVideCourant(TNetBase* base) {
  TypeProfesseur p;
  return LireCourant(base, p) && EstVideArticle(p);
}

bool TAccesProfesseurs::EstNonDesigneCourant(TNetBase* base) {
  TypeProfesseur p;
  return LireCourant(base, p) && EstNonDesigne(p);
}

std::uint32_t TAccesProfesseurs::GetIdent(TNetBase* base, std::uint32_t professeur) {
  TypeProfesseur p;
  return pfaLire(base, professeur, p) ? p.Ident : 0;
}

std::uint32_t TAccesProfesseurs::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TAccesProfesseurs::ChercherNomPrenom(TNetBase* base, std::string_view nom, std::string_view prenom) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TypeProfesseur cle;
  // The texts are cut to the field widths as they enter the key, so an overlong input is searched
  // for in the form in which a record could hold it.
  EcrireTexteCourt(&cle.Nom, LongueurNomProfesseur, nom);
  EcrireTexteCourt(&cle.Prenom, LongueurPrenomProfesseur, prenom);
  std::uint32_t n = 0;
  {
    // The guard lives in its own block so that it has restored the old position before AllerA
    // runs. If it lasted until the end of the function, its destructor would undo the move to the
    // teacher found.
    const TPositionGardee garde(t);
    n = t->ChercherCle(3, &cle);
  }
  return n != 0 && t->AllerA(n);
}

bool TAccesProfesseurs::ChercherNomSeul(TNetBase* base, std::string_view nom) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // The searched name is cut like a stored one before the exact comparison, so an overlong input
  // can still match.
  const std::string coupe = platform::PremiersCaracteres(nom, LongueurNomProfesseur);
  // trouve means something only while nombre is 1. The name index ignores case, so the matching is
  // done by reading each record rather than by a key search.
  std::uint32_t trouve = 0, nombre = 0;
  (void)PourChaque(base, 3, [&](std::uint32_t n) {
    TypeProfesseur p;
    if (pfaLire(base, n, p) && p.Prenom.Longueur == 0 && LireTexteCourt(&p.Nom) == coupe) {
      trouve = n;
      ++nombre;
    }
    // A second match already settles the answer as false, so the walk stops there.
    return nombre > 1;
  });
  // PourChaque has given the position back by now, so the table moves only on success; with no
  // match or two matches it stays where it was.
  return nombre == 1 && t->AllerA(trouve);
}

std::uint32_t TAccesProfesseurs::NombreSimultane(TNetBase* base, std::uint32_t professeur) {
  TypeProfesseur p;
  return pfaLire(base, professeur, p) ? p.NombreDOccurences : 0;
}

bool TAccesProfesseurs::PeutEtreSimultaneCourant(TNetBase* base) {
  TypeProfesseur p;
  return LireCourant(base, p) && p.NombreDOccurences > 1;
}

std::uint32_t TAccesProfesseurs::GetMatierePref(TNetBase* base, std::uint32_t professeur) {
  TypeProfesseur p;
  return pfaLire(base, professeur, p) ? p.MatierePref : 0;
}

bool TAccesProfesseurs::GetRemplacantPotentiel(TNetBase* base, std::uint32_t professeur) {
  TypeProfesseur p;
  return pfaLire(base, professeur, p) && p.RemplacantPotentiel != 0;
}

// With the name "NOM", the first name "prenom" and the civility "M.", format 2 gives "NOM prenom",
// 3 "NOM P.", 4 "NP", 6 "M. NOM P.", 9 "M. prenom NOM" and 10 "NOM prenom (M.)". When the first
// name is empty, formats 2, 3 and 8 all come down to the name alone.
std::string TAccesProfesseurs::FormaterNom(const TypeProfesseur& article, std::int32_t format,
                                           std::string_view civilite) {
  const std::string n = LireTexteCourt(&article.Nom), p = LireTexteCourt(&article.Prenom);
  const std::string c(civilite);
  // The space belongs to the civility: with an empty one the text comes back unchanged, without a
  // leading blank.
  const auto avant = [&](const std::string& texte) { return c.empty() ? texte : c + " " + texte; };
  switch (format) {
    case 0: return n;
    case 1: return p;
    case 2: return p.empty() ? n : n + " " + p;
    case 3: return p.empty() ? n : n + " " + pfaInitiale(p) + ".";
    case 4: {
      const std::string initiales = pfaInitiale(n) + pfaInitiale(p);
      // A single initial takes a dot ("N."), two are written without one ("NP"), and the empty
      // teacher gives an empty text. Characters are counted, not bytes, so an accented initial
      // still counts as one.
      return platform::NombreCaracteres(initiales) == 1 ? initiales + "." : initiales;
    }
    // The nested calls pass an empty civility because formats 2, 3 and 8 do not use it; it is
    // added once, by avant.
    case 5: return avant(FormaterNom(article, 2, {}));
    case 6: return avant(FormaterNom(article, 3, {}));
    case 7: return avant(n);
    case 8: return p.empty() ? n : p + " " + n;
    case 9: return avant(FormaterNom(article, 8, {}));
    case 10: return c.empty() ? FormaterNom(article, 2, {}) : FormaterNom(article, 2, {}) + " (" + c + ")";
    default: return {};
  }
}

std::string TAccesProfesseurs::GetNomFormate(TNetBase* base, std::uint32_t professeur, std::int32_t format) {
  TypeProfesseur p;
  if (!pfaLire(base, professeur, p)) return {};
  return FormaterNom(p, format, pfaCivilite(base, p.Civilite));
}

std::string TAccesProfesseurs::GetNomFormateCourant(TNetBase* base, std::int32_t format) {
  return GetNomFormate(base, NumeroCourant(base), format);
}

std::string TAccesProfesseurs::TexteNoms(TNetBase* base, std::span<const std::uint32_t> professeurs,
                                         std::int32_t format, std::string_view separateur) {
  std::string texte;
  for (std::uint32_t n : professeurs) {
    // The test is on the text built so far, not on the rank in the array: if the first teacher is
    // missing and gives an empty name, the second one still starts the text without a separator.
    if (!texte.empty()) texte += separateur;
    texte += GetNomFormate(base, n, format);
  }
  return texte;
}

std::string TAccesProfesseurs::TexteListe(TNetBase* base, std::span<const std::uint32_t> professeurs,
                                          std::int32_t format, std::int32_t index) {
  // The order comes from walking the whole table on the index and keeping the numbers that were
  // asked for. A number repeated in the array therefore appears once and a number with no record
  // is dropped, unlike in TexteNoms, which follows the array as given.
  std::vector<std::uint32_t> ordonnes;
  (void)PourChaque(base, index, [&](std::uint32_t n) {
    if (std::find(professeurs.begin(), professeurs.end(), n) != professeurs.end()) ordonnes.push_back(n);
    return false;
  });
  return TexteNoms(base, ordonnes, format, ", ");
}

bool TAccesProfesseurs::PourChaque(TNetBase* base, std::int32_t index,
                                   const std::function<bool(std::uint32_t)>& visite) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // All the numbers are collected before the first visit. A visitor may thus move the table, or
  // change a field the index sorts on, without skipping or repeating teachers. In return, a
  // teacher deleted during the walk is still visited by its number.
  std::vector<std::uint32_t> numeros;
  {
    // The guard ends with the reading, before any visit: the visited teacher is not made current,
    // and a move made by the visitor is not undone here.
    const TPositionGardee garde(t);
    const std::uint32_t n = TypeQo::NombreArticles(t->Curseur());
    // Index positions count from 1 to the number of records. A position that yields no record
    // gives 0, which the visiting loop skips.
    for (std::uint32_t p = 1; p <= n; ++p) numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, index));
  }
  for (std::uint32_t n : numeros)
    if (n != 0 && visite(n)) return true;
  return false;
}

bool TAccesProfesseurs::PourChaqueDuTableau(TNetBase* base, std::span<const std::uint32_t> professeurs,
                                            const std::function<bool(std::uint32_t)>& routine) {
  if (professeurs.empty()) return true;
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // Here the guard covers the calls too: the routine may rely on its teacher being current, and
  // the caller gets its position back once the loop is over.
  const TPositionGardee garde(t);
  bool unVrai = false;
  for (auto it = professeurs.rbegin(); it != professeurs.rend(); ++it) {
    // A number with no record is passed over: it neither stops the walk nor counts as a true
    // answer. An array holding only such numbers gives false, whereas an empty array gives true.
    if (!t->AllerA(*it)) continue;
    // The false that stops the walk does not cancel earlier answers: true then false returns true,
    // while false on the first call returns false.
    if (!routine(*it)) break;
    unVrai = true;
  }
  return unVrai;
}

bool TAccesProfesseurs::PourChaqueDe(TNetBase* base, std::string_view champ, std::uint32_t valeur,
                                     const std::function<bool(std::uint32_t)>& visite) {
  const std::int32_t i = GenreTableProfesseur.Champ(champ);
  // Only reference fields are accepted, because the comparison below reads a 32-bit number at the
  // field's offset; a text or a duration read that way would be meaningless. An unknown field name
  // stops here as well.
  if (i < 0 || GenreTableProfesseur.Champs[static_cast<std::size_t>(i)].Forme != FormeChamp::Reference) return false;
  const std::uint32_t decalage = GenreTableProfesseur.Champs[static_cast<std::size_t>(i)].Memoire;
  // Index 2 is the position order. The visitor's true ends the walk and becomes the result; a
  // record with another value is simply passed over.
  return PourChaque(base, 2, [&](std::uint32_t n) {
    TypeProfesseur p;
    std::uint32_t v = 0;
    // The field is reached by its offset in TypeProfesseur, taken from the kind's field table.
    // memcpy reads it without any assumption on the type or alignment at that address.
    if (pfaLire(base, n, p)) std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(&p) + decalage, sizeof v);
    return v == valeur && visite(n);
  });
}

std::vector<std::uint32_t> TAccesProfesseurs::ListeDe(TNetBase* base, std::string_view champ, std::uint32_t valeur) {
  std::vector<std::uint32_t> liste;
  (void)PourChaqueDe(base, champ, valeur, [&](std::uint32_t n) {
    liste.push_back(n);
    return false;
  });
  return liste;
}

bool TAccesProfesseurs::PourChaqueDeCourant(TNetBase* base, std::string_view champ,
                                            const std::function<bool(std::uint32_t)>& visite) {
  const std::int32_t i = GenreTableProfesseur.Champ(champ);
  if (i < 0 || base == nullptr) return false;
  // The referenced kind is read from the field's own description, so the caller gives only the
  // field name and the matching table is found from it.
  const char* genre = GenreTableProfesseur.Champs[static_cast<std::size_t>(i)].Genre;
  TNetGenre* t = genre != nullptr ? TableDuGenre(base, genre) : nullptr;
  const std::uint32_t courant = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  // A current number of 0 stops here, so this walk cannot be used to list the teachers that refer
  // to nothing; PourChaqueDe with the value 0 does that.
  return courant != 0 && PourChaqueDe(base, champ, courant, visite);
}

std::string TAccesProfesseurs::TexteDeArticle(TNetBase* base, const TypeProfesseur& p, TexteProfesseur champ) {
  using T = TexteProfesseur;
  // Services may be absent: the status and the establishment then take their texts from their own
  // kinds, while the civility reads as empty. Nothing is refreshed in this function, since the
  // record is the caller's copy.
  IServicesProfesseurs* s = pfaServices(base);
  const auto booleen = [](std::uint8_t v) {
    std::string mot;
    TraduireCle(v != 0 ? "WinConst/Vrai" : "WinConst/Faux", mot);
    return mot;
  };
  const auto pas = [&](std::uint32_t v) { return TAccesClasses::TextePas(base, v); };
  switch (champ) {
    case T::Nom: return LireTexteCourt(&p.Nom);
    case T::Prenom: return LireTexteCourt(&p.Prenom);
    case T::AbreviationNom: return LireTexteCourt(&p.AbreviationNom);
    case T::Infos: return LireTexteCourt(&p.Infos);
    case T::EMail: return LireTexteCourt(&p.EMail);
    case T::NumeroIndividu: return LireTexteCourt(&p.NumeroIndividu);
    case T::LieuNaissance: return LireTexteCourt(&p.LieuNaissance);
    case T::Diplome: return LireTexteCourt(&p.Diplome);
    case T::Commentaire: return LireTexteCourt(&p.Commentaire);
    case T::NumeroInsee: return LireTexteCourt(&p.NumeroInsee);
    case T::NomInspecteur: return LireTexteCourt(&p.NomInspecteur);
    case T::NombreDOccurences: return std::to_string(p.NombreDOccurences);
    case T::NombreHeuresP1: return std::to_string(p.NombreHeuresP1);
    case T::JoursLibresGarantis: return std::to_string(p.JoursLibresGarantis);
    case T::DemiJoursLibresGarantis: return std::to_string(p.DemiJoursLibresGarantis);
    case T::DemiJourneesAbsence: return std::to_string(p.DemiJourneesAbsence);
    case T::Civilite: return pfaCivilite(base, p.Civilite);
    case T::Discipline: return TDiscipline::GetLibelle(base, p.Discipline);
    case T::NomDiscipline: return TDiscipline::GetNom(base, p.Discipline);
    case T::Statut:
      // The number 0 means no status, so it gives an empty text without asking anyone; the
      // establishment below follows the same rule.
      if (p.Statut == 0) return {};
      return s != nullptr ? s->TexteStatut(p.Statut) : LibelleStatut(base, p.Statut);
    case T::EtablissementVS:
      if (p.EtablissementVS == 0) return {};
      return s != nullptr ? s->TexteEtablissementVS(p.EtablissementVS) : NomEtablissementVS(base, p.EtablissementVS);
    case T::MatierePref: return TMatiere::LibelleDe(base, p.MatierePref);
    case T::TravailEnDemiJournee: return booleen(p.TravailEnDemiJournee);
    case T::RemplacantPotentiel: return booleen(p.RemplacantPotentiel);
    case T::AccepteSMS: return booleen(p.AccepteSMS);
    case T::QuotiteAnnuelle: return pfaDuree(base, p.QuotiteAnnuelle);
    case T::QuotiteService: return pfaDuree(base, p.QuotiteService);
    case T::MaxHeuresServices: return pfaDuree(base, p.MaxHeuresServices);
    case T::DureeComplementaireService: return pfaDuree(base, p.DureeComplementaireService);
    case T::OccupationPonderee: return pfaDuree(base, p.OccupationPonderee);
    case T::AHE: return pfaDuree(base, p.AHE);
    case T::Decharge: return pfaDuree(base, p.Decharge);
    case T::DureeRestante: return pfaDuree(base, p.DureeRestante);
    case T::MaxHeuresParJour: return pas(p.MaxHeuresParJour);
    case T::MaxHeuresMatin: return pas(p.MaxHeuresMatin);
    case T::MaxHeuresApresMidi: return pas(p.MaxHeuresApresMidi);
    case T::MaxHeures: return pas(p.MaxHeuresParJour) + "-" + pas(p.MaxHeuresMatin) + "-" + pas(p.MaxHeuresApresMidi);
    case T::MaxMatinsTravailles: return pfaDemiJournees(p.MaxMatinsTravailles);
    case T::MaxApresMidisTravailles: return pfaDemiJournees(p.MaxApresMidisTravailles);
    case T::MaxDemiJourneesTravailles:
      // A maximum of 8 mornings and 5 afternoons reads "*-5".
      return pfaDemiJournees(p.MaxMatinsTravailles) + "-" + pfaDemiJournees(p.MaxApresMidisTravailles);
    case T::JoursLibres: return std::to_string(p.JoursLibresGarantis) + "-" + std::to_string(p.DemiJoursLibresGarantis);
    case T::JoursEcourtes: return TexteJoursEcourtesProfesseur(base, p);
    case T::DateNaissance: return TexteDateProfesseur(p.DateNaissance);
    case T::DateEntreeEchelon: return TexteDateProfesseur(p.DateEntreeEchelon);
    case T::NoteInspection: return TexteNoteProfesseur(p.NoteInspection);
  }
  // Reached only with a value outside the enumeration. The switch has no default label, which lets
  // a compiler warn when a new enumerator is left without its text.
  return {};
}

std::string TAccesProfesseurs::Texte(TNetBase* base, std::uint32_t professeur, TexteProfesseur champ) {
  using T = TexteProfesseur;
  // These four are the values the refresh writes. It has to run before the record is read, because
  // pfaLire takes a copy that would keep the old ones.
  if (champ == T::DemiJourneesAbsence || champ == T::OccupationPonderee || champ == T::AHE || champ == T::Decharge)
    (void)MettreAJourValeursCalculees(base, professeur);  // nothing to refresh: the stored value stands
  TypeProfesseur p;
  return pfaLire(base, professeur, p) ? TexteDeArticle(base, p, champ) : std::string();
}

std::string TAccesProfesseurs::TexteCourant(TNetBase* base, TexteProfesseur champ) {
  const std::uint32_t courant = NumeroCourant(base);
  return courant != 0 ? Texte(base, courant, champ) : std::string();
}

bool TAccesProfesseurs::MettreAJourValeursCalculees(TNetBase* base, std::uint32_t professeur) {
  if (base == nullptr || base->Contexte() == nullptr || !Existe(base, professeur)) return false;
  TRessourcesARafraichir* aRafraichir = RessourcesAMettreAJour(*base->Contexte(), base->GetNumero());
  // Teachers are kind 0 in the set. One that is not in it has nothing pending, so false here means
  // that the stored values stand, not that something failed.
  if (aRafraichir == nullptr || !aRafraichir->Contient(0, professeur)) return false;
  // The teacher leaves the set before the computation: if CalculerValeurs asks for a computed
  // value of the same teacher, the test above ends that inner call instead of starting an endless
  // recursion.
  aRafraichir->RetirerRessource(0, professeur);
  IServicesProfesseurs* s = pfaServices(base);
  TValeursCalculeesProfesseur valeurs;
  if (s == nullptr || !s->CalculerValeurs(professeur, valeurs)) return false;
  TNetGenre* t = Table(base);
  const TPositionGardee garde(t);
  // The table must stand on the teacher before Article() is used: the write below stores the
  // record in the table's buffer at the current position. The guard then puts the caller's
  // position back.
  if (!t->AllerA(professeur)) return false;
  auto* p = reinterpret_cast<TypeProfesseur*>(t->Article());
  // A teacher that may take several courses at once keeps its weighted occupation.
  if (p->NombreDOccurences <= 1) p->OccupationPonderee = valeurs.OccupationPonderee;
  p->DemiJourneesAbsence = valeurs.DemiJourneesAbsence;
  p->AHE = valeurs.AHE;
  p->Decharge = valeurs.Decharge;
  // Computed fields are held in memory only: written straight into the record table.
  (void)TypeQo::EcrireCourant(t->Curseur());
  return true;
}

double TAccesProfesseurs::GetAHE(TNetBase* base, std::uint32_t professeur) {
  (void)MettreAJourValeursCalculees(base, professeur);
  TypeProfesseur p;
  return pfaLire(base, professeur, p) ? p.AHE : 0;
}
double TAccesProfesseurs::GetDecharge(TNetBase* base, std::uint32_t professeur) {
  (void)MettreAJourValeursCalculees(base, professeur);
  TypeProfesseur p;
  return pfaLire(base, professeur, p) ? p.Decharge : 0;
}
double TAccesProfesseurs::GetOccupationPonderee(TNetBase* base, std::uint32_t professeur) {
  (void)MettreAJourValeursCalculees(base, professeur);
  TypeProfesseur p;
  return pfaLire(base, professeur, p) ? p.OccupationPonderee : 0;
}
std::uint32_t TAccesProfesseurs::GetDemiJourneesAbsence(TNetBase* base, std::uint32_t professeur) {
  (void)MettreAJourValeursCalculees(base, professeur);
  TypeProfesseur p;
  return pfaLire(base, professeur, p) ? p.DemiJourneesAbsence : 0;
}

// With no current teacher the number passed is 0: the refresh refuses it and the read fails, which
// gives 0. The three functions below work the same way.
double TAccesProfesseurs::GetAHECourant(TNetBase* base) { return GetAHE(base, NumeroCourant(base)); }
double TAccesProfesseurs::GetDechargeCourante(TNetBase* base) { return GetDecharge(base, NumeroCourant(base)); }
double TAccesProfesseurs::GetOccupationPondereeCourante(TNetBase* base) {
  return GetOccupationPonderee(base, NumeroCourant(base));
}
std::uint32_t TAccesProfesseurs::GetDemiJourneesAbsenceCourant(TNetBase* base) {
  return GetDemiJourneesAbsence(base, NumeroCourant(base));
}

std::string TAccesProfesseurs::ServiceDu(TNetBase* base, std::uint32_t professeur) {
  (void)MettreAJourValeursCalculees(base, professeur);
  TypeProfesseur p;
  // The discharge is a computed value, hence the refresh first. A quota of 18 hours with 2 hours
  // of discharge gives the text of 16 hours; equal values give the text of a zero duration, not an
  // empty one.
  if (!pfaLire(base, professeur, p) || p.Decharge > p.QuotiteService) return {};
  return pfaDuree(base, p.QuotiteService - p.Decharge);
}

TUtilisationsProfesseur TAccesProfesseurs::Utilisations(TNetBase* base, std::uint32_t professeur,
                                                        const TUtilisationsProfesseur& selection) {
  // The usage kinds the set lists (byte * 8 + bit).
  static constexpr std::uint32_t listes[] = {0,  1,  2,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15, 16,
                                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
  TUtilisationsProfesseur resultat{};
  TypeProfesseur p;
  // A missing teacher returns before the result is recorded, so DernieresUtilisations still gives
  // the previous one.
  if (!pfaLire(base, professeur, p)) return resultat;
  IServicesProfesseurs* s = pfaServices(base);
  // Usage numbers 3, 8 and those above 32 are not in the list: selecting them has no effect and
  // their bits stay 0.
  for (std::uint32_t bit : listes) {
    // Usage 12, for example, is bit 4 of byte 1, that is the mask 0x10 in selection[1].
    if ((selection[bit / 8] & (1u << (bit % 8))) == 0) continue;
    bool utilise = false;
    // Usages 0 and 1 are answered from the record itself, so they work without services; for the
    // others, no services means not used.
    if (bit == 0)
      utilise = EstVideArticle(p);
    else if (bit == 1)
      utilise = EstNonDesigne(p);
    else
      utilise = s != nullptr && s->EstUtilisePar(bit, professeur);
    if (utilise) resultat[bit / 8] = static_cast<std::uint8_t>(resultat[bit / 8] | (1u << (bit % 8)));
  }
  if (base->Contexte() != nullptr)
    TProfesseursAccesEtat::Obtenir(*base->Contexte(), &professeursAccesCle, base->GetNumero()).DernieresUtilisations =
        resultat;
  return resultat;
}

// Trouver creates nothing: a base for which no use was ever computed reads as an empty set and
// gets no state from being asked.
TUtilisationsProfesseur TAccesProfesseurs::DernieresUtilisations(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return {};
  const TProfesseursAccesBase* e =
      TProfesseursAccesEtat::Trouver(*base->Contexte(), &professeursAccesCle, base->GetNumero());
  return e != nullptr ? e->DernieresUtilisations : TUtilisationsProfesseur{};
}

// A subject that named nothing when the record was read is the no-subject article (an older
// layout without subject too). A record of an older layout is completed from the base: the
// half-board days of the base, before 13.0.5 shortened days by one hour of the grid, before
// 11.00 the default status its provisional mark chooses.
TResultat* ApresLectureProfesseur(TNetGenre* table, std::uint32_t numero) {
  auto* p = reinterpret_cast<TypeProfesseur*>(table->Article());
  // The corrections are made directly in the table's buffer, so it must hold the record just read;
  // otherwise another teacher would be changed and written back.
  if (p == nullptr || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  TNetBase* base = table->GetBase();
  bool modifie = false;
  TResultat* erreur = nullptr;
  // The second test matters when the no-subject article does not exist yet: the reference stays 0
  // and no useless write is made.
  if (p->MatierePref == 0 && TMatiere::NumeroVide(base) != 0) {
    p->MatierePref = TMatiere::NumeroVide(base);
    modifie = true;
  }
  // A non-zero FormeLue marks a record from an older layout. The steps below add up as the layout
  // gets older: 1100 goes through both inner blocks, 1300 only through the first, and a higher
  // bound takes just the half-board days.
  if (p->FormeLue != 0) {
    p->JoursConcernesDemiPension = TAccesClasses::JoursDemiPensionDeBase(base);
    if (p->FormeLue <= 1300) {
      const TGrilleSemaine grille = GrilleDeBase(base);
      // The counts of shortened days go to 0 and the length of each to one hour in steps, the same
      // state that InitialiserArticle gives a new teacher.
      p->JoursEcourtesMatin = p->JoursEcourtesApresMidi = 0;
      p->HeuresEcourteesMatin = p->HeuresEcourteesApresMidi = grille.PasParHeure;
    }
    if (p->FormeLue <= 1100) {
      IServicesProfesseurs* s = pfaServices(base);
      // The defaults are requested with true, so a missing default status is created on the way,
      // unlike in InitialiserArticle. Without services the teacher is left with status 0, which
      // means none.
      p->Statut = s == nullptr ? 0
                  : p->MarqueProvisoire != 0 ? s->StatutProvisoireParDefaut(true)
                                             : s->StatutDefinitifParDefaut(true);
      // The GEP teacher the record named is linked to the teacher with its individual number.
      if (p->IdentProfesseurGEP != 0 && s != nullptr &&
          !s->LierProfesseurGEP(p->IdentProfesseurGEP, numero,
                                platform::PremiersCaracteres(LireTexteCourt(&p->NumeroIndividu), 10)))
        erreur = brevanor::Creer<TErreur>("Pb dans TNetProfesseurAvant1100.FaireApresChargementArticle");
    }
    // The working fields have served their purpose. Clearing FormeLue in particular keeps the
    // completion from running again on this record and overwriting later changes.
    p->MarqueProvisoire = 0;
    p->IdentProfesseurGEP = 0;
    p->FormeLue = 0;
    modifie = true;
  }
  // One write covers all the corrections. It happens even when the GEP link failed, so the teacher
  // is completed and the error is returned besides.
  if (modifie) (void)TypeQo::EcrireCourant(table->Curseur());
  return erreur;
}

// One source teacher: its references translated (a teacher whose civility, discipline,
// status, establishment or subject has no correspondent is left out); its daily maxima and
// shortened days converted to this base's grid, held within its day; found again by name
// and first name, else created and marked extracted; its correspondence recorded.
TResultat* FusionnerProfesseur(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis == nullptr || table->Curseur() == nullptr) return nullptr;
  // The work is done on a copy: the source record stays intact, and a teacher left out halfway
  // through the translation leaves nothing behind.
  TypeProfesseur modele = *static_cast<const TypeProfesseur*>(source);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // The position, the ident and the computed values belong to the source base, where they depend
  // on its own records; the copy starts without them.
  modele.Position = 0;
  modele.Ident = 0;
  modele.EstExtrait = 0;
  modele.OccupationPonderee = modele.AHE = modele.Decharge = modele.DureeRestante = 0;
  modele.DemiJourneesAbsence = 0;
  modele.MarqueProvisoire = 0;
  modele.FormeLue = 0;
  modele.IdentProfesseurGEP = 0;
  // Replaces the number by its correspondent in this base and answers false when there is none.
  // Discipline and subject do not admit 0, because "none" is a real article for those kinds and
  // has a correspondent of its own.
  const auto traduire = [&](const char* genre, std::uint32_t& numero, bool zeroAdmis) {
    return (zeroAdmis && numero == 0) || TraduireReferenceFusion(parametres, genre, numero);
  };
  // A civility or status 0 is none (their kinds may be missing): carried as it is.
  if (!traduire("CIVILITE", modele.Civilite, true) || !traduire("DISCIPLINE", modele.Discipline, false) ||
      !traduire("STATUT", modele.Statut, true) || !traduire("ETABLISSEMENTVS", modele.EtablissementVS, true) ||
      !traduire("MATIERE", modele.MatierePref, false))
    return nullptr;
  TNetBase* base = table->GetBase();
  if (base->Contexte() != nullptr && parametres->BaseSource != nullptr) {
    const TGrilleSemaine g = GrilleDeBase(base);
    const auto pas = [&](std::uint32_t v) -> std::uint32_t {
      // For the daily maxima 0 means no limit, so it must stay 0 and not go through the
      // conversion.
      if (v == 0) return 0;
      const std::int32_t c = TOutilDuree::ConvertirPasEntreBases(*base->Contexte(), static_cast<std::int32_t>(v),
                                                                 parametres->BaseSource->GetNumero(), base->GetNumero());
      // The sign is tested before the cast: a negative result turned into an unsigned number would
      // be huge and end up as a full day. With a day of 48 steps, a converted 60 is held at 48.
      return c > 0 ? std::min(static_cast<std::uint32_t>(c), g.PasParJour) : 0;
    };
    modele.MaxHeuresParJour = pas(modele.MaxHeuresParJour);
    modele.MaxHeuresMatin = pas(modele.MaxHeuresMatin);
    modele.MaxHeuresApresMidi = pas(modele.MaxHeuresApresMidi);
    // These are numbers of days, not steps: they are not converted, only limited to the days of
    // this base's grid, so 6 becomes 5 on a five-day grid.
    modele.JoursEcourtesMatin = std::min(modele.JoursEcourtesMatin, g.NombreJours);
    modele.JoursEcourtesApresMidi = std::min(modele.JoursEcourtesApresMidi, g.NombreJours);
    modele.HeuresEcourteesMatin = pas(modele.HeuresEcourteesMatin);
    modele.HeuresEcourteesApresMidi = pas(modele.HeuresEcourteesApresMidi);
  }
  // Both the search and the creation move the table and leave their teacher current, which is how
  // its number is read afterwards; the guard restores the position at the very end.
  const TPositionGardee garde(table);
  // The match ignores case. A teacher already present is used as it stands: none of the source's
  // fields are copied over it, and only the correspondence is noted.
  std::uint32_t trouve = TAccesProfesseurs::ChercherNomPrenom(base, LireTexteCourt(&modele.Nom),
                                                              LireTexteCourt(&modele.Prenom))
                             ? TypeQo::ArticleCourant(table->Curseur())
                             : 0;
  if (trouve == 0) {
    TResultatParCode* r = nullptr;
    if (CreerProfesseurSurModele(table, modele, &r, 0)) {
      trouve = TypeQo::ArticleCourant(table->Curseur());
      TypeProfesseur cree;
      // The record is read again rather than rewritten from modele, whose Position and Ident were
      // cleared above: writing that copy would lose what the creation gave the new teacher.
      if (TypeQo::LireArticle(table->Curseur(), trouve, &cree)) {
        cree.EstExtrait = 1;
        Liberer(table->Modifier(trouve, &cree));  // the flag only orders the lists
      }
    }
    Liberer(r);  // a teacher that could not be created is left out
  }
  // Noted both for a teacher found and for one created. One that could not be created gets no
  // correspondence, so its source number leads to nothing in this base.
  if (trouve != 0) parametres->Correspondances.NoterCorrespondanceFusion(depuis, numeroSource, trouve);
  return nullptr;
}

}  // namespace brevanor
