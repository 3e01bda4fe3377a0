// The reads of students by number, ident and name, their text dump, the procedures that run
// their orders, the services of a base and the merge of a student from another base.
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TServicesElevesEtat = TEtatsParBase<IServicesEleves*>;
// The address of this constant is the key passed to TServicesElevesEtat, not its value; install
// and lookup must pass the same one.
const char servicesElevesCle = 0;

// A date of 0 means unknown or unset, so it gives an empty text and the dump shows "Date = ;".
// Other dates follow the short format of the regional settings, so the same record can read
// differently under other settings.
std::string elTexteDate(double date) {
  if (date == 0) return {};
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, date);
}

std::string elTraduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// A reference as the dump prints it: the number, or with parIdent the referenced record's ident.
std::uint32_t elReference(TNetBase* base, const char* genre, std::uint32_t v, bool parIdent) {
  // 0 stands for no reference and is returned before any table is looked up, in both forms of the
  // dump.
  if (!parIdent || v == 0) return v;
  return TNetQo::IdentDeNumeroDe(TableDuGenre(base, genre), v);
}

// A source record's reference through the merge's correspondences; false when the
// referenced record was not copied.
bool elTraduire(TNetParametresFusion* parametres, const char* genre, std::uint32_t& numero) {
  // The number is replaced in place. A reference that is 0 fails here, which suits the fields that
  // are never 0 in a valid record, such as the regimes.
  return TraduireReferenceFusion(parametres, genre, numero) && numero != 0;
}

// For optional references: 0 means none and passes untouched, while a number that is set must have
// its counterpart in this base.
bool elTraduireSiNonNul(TNetParametresFusion* parametres, const char* genre, std::uint32_t& numero) {
  return numero == 0 || elTraduire(parametres, genre, numero);
}

}  // namespace

IServicesEleves* ServicesEleves(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesElevesEtat::Installe(contexte, &servicesElevesCle, numeroBase);
}
IServicesEleves* ServicesElevesDe(TNetBase* base) {
  // Null here means no services, and callers test for it before each use: Vierge then leaves the
  // regimes at 0 and Tracer leaves the division number at 0.
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesEleves(*base->Contexte(), base->GetNumero());
}
void InstallerServicesEleves(TContexteApplication& contexte, std::int32_t numeroBase, IServicesEleves* services) {
  TServicesElevesEtat::Installer(contexte, &servicesElevesCle, numeroBase, services);
}

TNetGenre* TEleve::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreEleve.Nom) : nullptr;
  // A table without a cursor counts as no table, so whoever gets a non-null result here can use
  // t->Curseur() without a test of its own, as LireArticle does.
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

std::uint32_t TEleve::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}
std::uint32_t TEleve::GetIdent(TNetBase* base, std::uint32_t eleve) {
  return TNetQo::IdentDeNumeroDe(Table(base), eleve);
}

bool TEleve::Existe(TNetBase* base, std::uint32_t eleve) {
  TNetGenre* t = Table(base);
  // The number 0 is refused before the table is asked, because this kind has no empty article.
  return t != nullptr && eleve != 0 && t->Existe(eleve);
}

std::uint32_t TEleve::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

bool TEleve::LireArticle(TNetBase* base, std::uint32_t eleve, TypeEleve& sortie) {
  // Blanked first, so that a missing table or the number 0 leaves none of the caller's earlier
  // data in the record.
  sortie = TypeEleve{};
  TNetGenre* t = Table(base);
  return t != nullptr && eleve != 0 && TypeQo::LireArticle(t->Curseur(), eleve, &sortie);
}

std::uint32_t TEleve::ChercherNomPrenomDate(TNetBase* base, std::string_view nom, std::string_view prenom,
                                             double date) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  // The search key is a whole record with just the name, first name and birth date filled in. Both
  // texts are cut to the 25 characters a record can hold, so a name of 30 characters is looked up
  // by its first 25, as it would be stored.
  TypeEleve cle;
  EcrireTexteCourt(&cle.Nom, LongueurNomEleve, TexteCoupe(nom, LongueurNomEleve));
  EcrireTexteCourt(&cle.Prenom, LongueurNomEleve, TexteCoupe(prenom, LongueurNomEleve));
  cle.Date = date;
  return t->ChercherCle(3, &cle);
}

// The private identifier -1 comes from the default of the type. The regimes are asked for with
// creer false, so preparing a blank record never requests the creation of an article; each year
// kind, 0 or 1, is also its index in InfosScolarite.
TypeEleve TEleve::Vierge(TNetBase* base, std::uint32_t etablissementPrincipal) {
  TypeEleve e;
  e.NumeroDefautEtablissement = etablissementPrincipal;
  if (IServicesEleves* s = ServicesElevesDe(base)) {
    for (std::uint8_t k : GenresAnnee) {
      e.InfosScolarite[k].Regime = s->RegimeSansLibelle(false);
      e.InfosScolarite[k].RegimeSortie = s->RegimeSortieSansCode(false);
    }
  }
  return e;
}

// The line is built as label, chosen items in bit order, then suffix; nested records follow on
// lines of their own. With retrait 8 the label gets 3 blanks before it, with 5 or less none. A
// mask of 9 (bits 0 and 3) on student 12 gives "Eleve : N°12; Nom = 'X';", and a mask of 0 gives
// the label without the colon.
std::string TEleve::Tracer(TNetBase* base, std::uint32_t eleve, std::uint32_t champs, std::string_view suffixe,
                           std::int32_t retrait, std::int32_t profondeur, bool parIdent) {
  TypeEleve e;
  if (!LireArticle(base, eleve, e)) return DumpInconnu("Eleve", eleve, retrait, suffixe);
  IServicesEleves* s = ServicesElevesDe(base);
  const std::string nomDivision = LireTexteCourt(&e.NomDivisionGEP);
  // The record holds the division's name, not its number. The number is looked up once here and
  // serves both the item of bit 15 and the nested dump; it stays 0 for an empty name or without
  // services.
  const std::uint32_t division = s != nullptr && !nomDivision.empty() ? s->DivisionGEPDeNom(nomDivision) : 0;
  const auto texte = [](const auto& champ) { return LireTexteCourt(&champ); };
  // "Eleve" right-aligned in a field of retrait characters.
  std::string sortie = std::string(retrait > 5 ? static_cast<std::size_t>(retrait - 5) : 0, ' ') + "Eleve";
  if (champs != 0) {
    sortie += " :";
    for (std::uint32_t bit = 0; bit <= 30; ++bit) {
      if ((champs & (1u << bit)) == 0) continue;
      std::string item;
      switch (bit) {
        case 0: item = Formater("N°%d;", {eleve}); break;
        case 1: item = Formater("Position = %8X;", {static_cast<std::uint32_t>(e.Position)}); break;
        case 2: item = Formater("Ident = %d;", {e.Ident}); break;
        case 3: item = Formater("Nom = '%s';", {texte(e.Nom)}); break;
        case 4: item = Formater("Prenom = '%s';", {texte(e.Prenom)}); break;
        case 5: item = Formater("Prenom2 = '%s';", {texte(e.Prenom2)}); break;
        case 6: item = Formater("Prenom3 = '%s';", {texte(e.Prenom3)}); break;
        case 7: item = Formater("NumeroNational = '%s';", {texte(e.NumeroNational)}); break;
        case 8: item = Formater("NumeroDansEtablissement = '%s';", {texte(e.NumeroDansEtablissement)}); break;
        case 9: item = Formater("Date = %s;", {elTexteDate(e.Date)}); break;
        case 10:
          item = Formater("VilleNaissance = %d;", {elReference(base, "VILLE", e.VilleNaissance, parIdent)});
          break;
        case 11: item = Formater("PaysNat = %d;", {elReference(base, "PAYS", e.PaysNat, parIdent)}); break;
        case 12: item = Formater("Sexe = %s;", {elTraduit(e.Sexe != 0 ? "WinAffEleveF" : "WinAffEleveM")}); break;
        case 15:
          item = Formater("DivisionGEP = %d;", {elReference(base, "DIVISIONGEP", division, parIdent)});
          break;
        case 16: item = Formater("EleveGEP = %d;", {elReference(base, "ELEVEGEP", e.EleveGEP, parIdent)}); break;
        case 17: item = Formater("Email = '%s';", {texte(e.Email)}); break;
        case 18: item = Formater("DateSortieEtablissement = '%s';", {elTexteDate(e.DateSortieEtablissement)}); break;
        case 21: item = Formater("Telephone = '%s';", {texte(e.Telephone)}); break;
        case 22: item = Formater("AvecSMS = %s;", {std::string(e.AvecSMS != 0 ? "OUI" : "NON")}); break;
        case 23: item = Formater("Adresse1 = %s;", {texte(e.Adresse1)}); break;
        case 24: item = Formater("Adresse2 = %s;", {texte(e.Adresse2)}); break;
        case 25: item = Formater("Adresse3 = %s;", {texte(e.Adresse3)}); break;
        case 26: item = Formater("Adresse4 = %s;", {texte(e.Adresse4)}); break;
        case 27: item = Formater("CodePostal = %s;", {texte(e.CodePostal)}); break;
        // The town and the country of the address are printed as texts from the services, so
        // parIdent has no effect on them, and without services they are empty.
        case 28: item = Formater("Ville = %s;", {s != nullptr && e.Ville != 0 ? s->LibelleVille(e.Ville) : ""}); break;
        case 29: item = Formater("Pays = %s;", {s != nullptr && e.Pays != 0 ? s->NomPays(e.Pays) : ""}); break;
        case 30:
          item = Formater("EstExtrait = %s;", {elTraduit(e.EstExtrait != 0 ? "WinConst/Vrai" : "WinConst/Faux")});
          break;
        default: break;  // bits 13, 14, 19 and 20: the blank alone
      }
      // The blank is added even when the bit has no item, so each chosen bit leaves at least one
      // character in the line.
      sortie += " " + item;
    }
  }
  if (!suffixe.empty()) sortie += " " + std::string(suffixe);
  if (profondeur == 0) return sortie;
  // Adds a referenced record on a new line, two characters further in. A reference of 0 or a kind
  // without a table adds nothing, not even the line break.
  const auto imbrique = [&](const char* genre, std::uint32_t v, std::uint32_t masque) {
    TNetGenre* t = v != 0 ? TableDuGenre(base, genre) : nullptr;
    if (t != nullptr) sortie += "\r\n" + DecrireArticle(t, v, masque, {}, retrait + 2, profondeur, parIdent);
  };
  if ((champs & (1u << 10)) != 0) imbrique("VILLE", e.VilleNaissance, 8);
  if ((champs & (1u << 11)) != 0) imbrique("PAYS", e.PaysNat, 8);
  // A division is described through the services rather than through its table. The mask 504 is
  // bits 3 to 8; an empty description adds no line.
  if ((champs & (1u << 15)) != 0 && s != nullptr && division != 0) {
    const std::string d = s->DecrireDivisionGEP(division, 504, retrait + 2, profondeur, parIdent);
    if (!d.empty()) sortie += "\r\n" + d;
  }
  if ((champs & (1u << 16)) != 0) imbrique("ELEVEGEP", e.EleveGEP, 3608);
  return sortie;
}

namespace {

// Builds the order without running it. The target number is set only on orders that work on a
// single record; for the others the cast gives null and eleve is ignored, which is why a creation
// can pass 0.
TOrdreDBReseauModal* elOrdre(TNetBase* base, const char* classe, std::uint8_t mode, std::uint32_t eleve) {
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr) return nullptr;
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreEleve, classe, t, mode);
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(eleve);
  return o;
}

// Run before an order is built, so that a missing student leaves the error (29, 3, N) instead of
// an order. For an existing student the result place is not touched here.
bool elExisteOuNoter(TNetBase* base, std::uint32_t eleve, TResultatParCode** resultat) {
  if (TEleve::Existe(base, eleve)) return true;
  if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleEleve, 3, eleve);
  return false;
}

}  // namespace

bool TEleve::CreerSurModele(TNetBase* base, const TypeEleve& modele, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = elOrdre(base, "TOrdreCreerEleveSurModele", mode, 0);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // The model travels as the raw bytes of the record, so TypeEleve must stay plainly copyable: a
    // member owning memory, such as a std::string, would break this and the memcpy in
    // FusionnerEleve.
    c->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterCreationGenre(o, resultat);
}

bool TEleve::Supprimer(TNetBase* base, std::uint32_t eleve, bool gestionParEleve, TResultatParCode** resultat,
                       std::uint8_t mode) {
  if (!elExisteOuNoter(base, eleve, resultat)) return false;
  TOrdreDBReseauModal* o = elOrdre(base, "TOrdreSupprimerEleve", mode, eleve);
  // The slot index must match the one the deletion order reads; gestionParEleve goes in boolean
  // slot 0.
  if (o != nullptr) o->SetBooleen(0, gestionParEleve);
  return ExecuterOrdreGenre(o, resultat);
}

// One body serves several year fields: classe names the order and so picks the field. Cardinal
// slot 0 carries the year kind and slot 1 the new value, so an order class used here has to read
// them in that places.
bool TEleve::ModifierAnnee(TNetBase* base, const char* classe, std::uint32_t eleve, std::uint8_t genreAnnee,
                           std::uint32_t valeur, TResultatParCode** resultat, std::uint8_t mode) {
  if (!elExisteOuNoter(base, eleve, resultat)) return false;
  TOrdreDBReseauModal* o = elOrdre(base, classe, mode, eleve);
  if (o != nullptr) {
    o->SetCardinal(0, genreAnnee);
    o->SetCardinal(1, valeur);
  }
  return ExecuterOrdreGenre(o, resultat);
}

// A student of another base: its references as the merge made them (a town, country, MEF,
// regime, status, origin or exit reason not copied leaves the student out; a GEP division or
// GEP student not found leaves it out of a conversion (kind 3) and is dropped by the other
// merges); the student of the same name, first name and birth date stands for it, else it is
// created; the correspondence is noted.
TResultat* FusionnerEleve(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // Each path returns null, whether the student was matched, created or left out. What tells them
  // apart afterwards is the correspondence noted at the end, which later merges of records
  // pointing to this student can look up.
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TypeEleve e;
  // All translations are made on this copy, so the source record keeps the numbers of its own
  // base.
  std::memcpy(&e, source, sizeof e);
  if (!elTraduireSiNonNul(parametres, "VILLE", e.VilleNaissance) || !elTraduireSiNonNul(parametres, "PAYS", e.PaysNat) ||
      !elTraduireSiNonNul(parametres, "PAYS", e.PaysNaissance))
    return nullptr;
  for (TypeInfosScolarite& a : e.InfosScolarite) {
    // The regimes go through the strict form, so a regime of 0 also leaves the student out,
    // whereas a MEF or status of 0 is accepted.
    if (!elTraduireSiNonNul(parametres, "MEF", a.MEF) || !elTraduire(parametres, "REGIME", a.Regime) ||
        !elTraduire(parametres, "REGIMESORTIE", a.RegimeSortie) ||
        !elTraduireSiNonNul(parametres, "STATUTELEVE", a.StatutEleve))
      return nullptr;
  }
  // The division is held by name, so there is no number to translate: the name is looked up among
  // the divisions of the receiving base. Without services no name is found.
  if (e.NomDivisionGEP.Longueur != 0) {
    IServicesEleves* s = ServicesElevesDe(base);
    if (s == nullptr || s->DivisionGEPDeNom(LireTexteCourt(&e.NomDivisionGEP)) == 0) {
      if (parametres->Genre == 3) return nullptr;
      e.NomDivisionGEP = {};
    }
  }
  if (!elTraduireSiNonNul(parametres, "ELEVEGEP", e.EleveGEP)) {
    if (parametres->Genre == 3) return nullptr;
    e.EleveGEP = 0;
  }
  if (!elTraduireSiNonNul(parametres, "VILLE", e.Ville) || !elTraduireSiNonNul(parametres, "PAYS", e.Pays) ||
      !elTraduireSiNonNul(parametres, "PROVENANCE", e.Provenance) ||
      !elTraduireSiNonNul(parametres, "MOTIFSORTIE", e.MotifSortie))
    return nullptr;
  // The establishment is a record number of the other base: as the merge made it, else none.
  if (!elTraduireSiNonNul(parametres, "ETABLISSEMENT", e.NumeroDefautEtablissement)) e.NumeroDefautEtablissement = 0;
  // The selection mark belongs to the lists of the other base and must not come along.
  e.EstExtrait = 0;
  // Key 3 is the one ChercherNomPrenomDate uses. A student found here is kept as it is, the
  // translated fields being dropped; two source students with the same name, first name and birth
  // date thus end up on one record.
  std::uint32_t cible = table->ChercherCle(3, &e);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    // The error is taken only to be released, since a failed creation just leaves the student out.
    const bool ok = TEleve::CreerSurModele(base, e, &resultat);
    Liberer(resultat);
    if (!ok) return nullptr;
    // A created student becomes current, so its new number is read from the cursor; this has to
    // come before anything moves the table.
    cible = TypeQo::ArticleCourant(table->Curseur());
  }
  auto* tableSource = dynamic_cast<TNetGenre*>(parametres->TableSource);
  // The old number is read from the source itself and paired with the number in this base.
  if (cible != 0 && tableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(tableSource, TypeQo::ArticleCourant(source), cible);
  return nullptr;
}

void InitialiserModuleEleves() { (void)EnregistrerGenre(GenreEleve); }

}  // namespace brevanor
