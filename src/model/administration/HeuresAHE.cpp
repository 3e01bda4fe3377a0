// The AHE kinds and the teachers' AHE hours: their declarations (older layouts by version
// ranges, the hours' older counts converted, usage bits, checks that delete, dumps, order rows,
// merge by key), the hours' creation checks, the totals per genre, the accessors and the
// procedures.
#include "model/administration/HeuresAHE.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/Comportements.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TAh = TypeAHE;
using TRpa = TypeRelationProfAHE;
using F = FormeOrdre;

// ---------------------------------------------------------------------------
// AHE kinds

enum : std::uint8_t { aheIdent, aheCode, aheLibelle, aheLibelleLong, aheGenre, aheDepuisGEP, aheNombreChamps };

// The offsets add a length byte to each text: Code 4 + 1 + 4 = 9, Libelle 9 + 1 + 10 = 20,
// LibelleLong 20 + 1 + 40 = 61, then one byte each for the genre and the GEP flag. The rows follow
// the enum above, whose values serve as positions in the keys, the dump and the orders.
constexpr std::array<TChampGenre, aheNombreChamps> aheChamps{
    ChampEntier("Ident", offsetof(TAh, Ident), 0),        ChampTexte("Code", offsetof(TAh, Code), 4, 4),
    ChampTexte("Libelle", offsetof(TAh, Libelle), 9, 10), ChampTexte("LibelleLong", offsetof(TAh, LibelleLong), 20, 40),
    ChampEntier("_Genre", offsetof(TAh, Genre), 61, 1),   ChampEntier("DepuisGEP", offsetof(TAh, DepuisGEP), 62, 1),
};
constexpr std::array<std::uint8_t, 2> aheCle3{aheCode, aheLibelle};
constexpr std::array<std::uint8_t, 2> aheCle4{aheLibelle, aheGenre};
// Key 3 makes the pair of code and label unique, so two kinds may share a code if their labels
// differ. Key 4 sorts by label then genre and accepts duplicates.
constexpr std::array aheIndex{TIndexGenre{3, aheCle3, true}, TIndexGenre{4, aheCle4, false}};

// The older layout: a code of 3 characters (its room up to the label), read before 12.0.9.0 and
// from 13.0.0.0 up to 13.0.2.0.
constexpr std::array<std::int32_t, aheNombreChamps> aheDecalagesAnciens{0, 4, 8, 19, 60, 61};
constexpr std::array aheAnciennes{
    TFormeAncienne{.VersionBorne = 1200,
                   .TailleReseau = 64,
                   .Decalages = aheDecalagesAnciens,
                   .ReleaseBorne = 9,
                   .BorneDuNom = 1302,
                   .NombresCompares = 4},
    TFormeAncienne{.VersionBorne = 1300,
                   .TailleReseau = 64,
                   .Decalages = aheDecalagesAnciens,
                   .ReleaseBorne = 2,
                   .BorneDuNom = 1302,
                   .NombresCompares = 4,
                   .DepuisBorne = 1300},
};

// A genre above 1 has no word and gives an empty text, without asking for a translation.
std::string aheTexteGenre(std::uint32_t v) {
  std::string texte;
  if (v <= 1) TraduireCle(v == 0 ? "WinAHE/Etablissement" : "WinAHE/Academie", texte);
  return texte;
}
constexpr std::array aheDump{
    TElementDump{"Code = '%s';", aheCode},
    TElementDump{"Libelle = '%s';", aheLibelle},
    TElementDump{"LibelleLong = '%s';", aheLibelleLong},
    TElementDump{.Format = "Genre = %s;", .Champ = aheGenre, .Texte = &aheTexteGenre},
    TElementDump{.Format = "DepuisGEP = %s;", .Champ = aheDepuisGEP, .Texte = &MotBooleenDump},
};

// Existence is tested before the read, so a number with no record answers false.
bool aheEstDepuisGEP(TNetGenre* table, std::uint32_t numero) {
  TAh a;
  return table->Existe(numero) && TypeQo::LireArticle(table->Curseur(), numero, &a) && a.DepuisGEP != 0;
}
constexpr std::array<const char*, 1> aheChampsUtilisation{"NumeroAHE"};
// The two protections are found in different ways: the first reads the GEP flag of the kind itself
// through aheEstDepuisGEP, the second looks for a record of teachers' hours whose NumeroAHE names
// the kind.
constexpr std::array aheUtilisations{
    TUtilisationGenre{
        .Demande = ProtectionAHEDepuisGEP, .Signale = ProtectionAHEDepuisGEP, .Utilise = &aheEstDepuisGEP},
    TUtilisationGenre{.Demande = ProtectionAHEUtilisee,
                      .Signale = ProtectionAHEUtilisee,
                      .Genre = "RELATIONPROFAHE",
                      .Champs = aheChampsUtilisation},
};

// Every teacher's hours of the kind go first.
constexpr std::array aheCascades{TCascadeGenre{"RELATIONPROFAHE", "NumeroAHE",
                                               "TOrdreSupprimerTableauDeRelationsProfAHE", ValeurCascade::Suppression}};

// There is no default kind to create. The null result means that the order met no error, as it
// does for the other order functions here.
TResultat* aheParDefaut(TOrdreDBReseauModal*) { return nullptr; }

constexpr std::span<const TChampGenre> aheC{aheChamps};
#define BV_AHE_CHAMP(classe, champ, parametre) \
  { classe, &GenreAHE, aheC, F::ModifierChamp, champ, parametre }
// A row for an array of records ends with the class name of the matching change of one record, so
// both names have to stay in step with the rows they refer to. The DepuisGEP and genre changes
// exist in both forms; the texts are changed one record at a time.
constinit const TClasseOrdreGenre aheOrdres[] = {
    {"TOrdreCreerAHEsParDefaut", &GenreAHE, aheC, F::ParDefaut, -1, nullptr, nullptr, {}, &aheParDefaut},
    {"TOrdreCreerAHESurModele", &GenreAHE, aheC, F::CreerSurModele},
    {"TOrdreSupprimerAHE", &GenreAHE, aheC, F::Supprimer},
    BV_AHE_CHAMP("TOrdreModifierCodeAHE", aheCode, "Code"),
    BV_AHE_CHAMP("TOrdreModifierLibelleAHE", aheLibelle, "Libelle"),
    BV_AHE_CHAMP("TOrdreModifierLibelleLongAHE", aheLibelleLong, "LibelleLong"),
    BV_AHE_CHAMP("TOrdreModifierGenreAHE", aheGenre, "_Genre"),
    {"TOrdreModifierGenreTableauAHE", &GenreAHE, aheC, F::ModifierChampTableau, aheGenre, "_Genre",
     "TOrdreModifierGenreAHE"},
    BV_AHE_CHAMP("TOrdreModifierDepuisGEPAHE", aheDepuisGEP, "DepuisGEP"),
    {"TOrdreModifierDepuisGEPTableauAHE", &GenreAHE, aheC, F::ModifierChampTableau, aheDepuisGEP, "DepuisGEP",
     "TOrdreModifierDepuisGEPAHE"},
};
#undef BV_AHE_CHAMP

// ---------------------------------------------------------------------------
// Teachers' AHE hours

enum : std::uint8_t { rpaIdent, rpaAHE, rpaProfesseur, rpaDuree, rpaCompte, rpaNombreChamps };

// Written once because the checks, the row of the single deletion and the row of the array
// deletion all have to name the same class.
constexpr const char* rpaSuppression = "TOrdreSupprimerRelationProfAHE";

// DureeAHE is a number of days, so 1h30 is stored as 0.0625. It starts at 16 on the wire, after a
// gap of four bytes at 12, the place where older bases kept a whole count. CompteAncien receives
// that count when an older record is read and is itself left off the wire.
constexpr std::array<TChampGenre, rpaNombreChamps> rpaChamps{
    ChampEntier("Ident", offsetof(TRpa, Ident), 0),
    ChampReferenceObligatoire("NumeroAHE", offsetof(TRpa, AHE), 4, "AHE", "AHE Inexistant", 78),
    EnCascade(ChampReferenceObligatoire("NumeroProfesseur", offsetof(TRpa, Professeur), 8, "PROFESSEUR",
                                        "Professeur inexistant", 41),
              "TOrdreSupprimerTableauDeRelationsProfAHE"),
    ChampReel("DureeAHE", offsetof(TRpa, DureeAHE), 16),
    ChampEntier("CompteAncien", offsetof(TRpa, CompteAncien), SansReseau),
};
// The teacher comes before the kind, so the hours of one teacher stand together along this index;
// ParcourirAHEDeProfesseur depends on it. Being unique, the key allows one record of hours for a
// teacher and a kind.
constexpr std::array<std::uint8_t, 2> rpaCle3{rpaProfesseur, rpaAHE};
constexpr std::array rpaIndex{TIndexGenre{3, rpaCle3, true}};

// Before 11 a count of hundredths of an hour, before 13 a count of minutes, at offset 12.
constexpr std::array<std::int32_t, rpaNombreChamps> rpaDecalagesAnciens{0, 4, 8, -1, 12};
// A day is 24 hours of 100 hundredths, hence 2400: a count of 150 gives 0.0625 day, or 1h30. The
// count is then set back to 0, leaving the duration as the only value in use.
void rpaCompleterCentiemes(void* m) {
  auto* r = static_cast<TRpa*>(m);
  r->DureeAHE = r->CompteAncien / 2400.0;
  r->CompteAncien = 0;
}
// The same conversion for a count in minutes, 1440 to the day: 90 gives 0.0625 day, or 1h30.
void rpaCompleterMinutes(void* m) {
  auto* r = static_cast<TRpa*>(m);
  r->DureeAHE = r->CompteAncien / 1440.0;
  r->CompteAncien = 0;
}
// Both rows share one layout and differ in the conversion, so the choice between them changes the
// hours: a count of 150 is 1h30 before version 11 and 2h30 from 11 up to 13. The lower bound
// stands first, since a version below 1100 is below 1300 as well. The -1 among the offsets marks
// DureeAHE as absent from the old record, which is why Completer has to work it out.
constexpr std::array rpaAnciennes{
    TFormeAncienne{.VersionBorne = 1100,
                   .TailleReseau = 16,
                   .Decalages = rpaDecalagesAnciens,
                   .Completer = &rpaCompleterCentiemes,
                   .BorneDuNom = 11002,
                   .NombresCompares = 1},
    TFormeAncienne{.VersionBorne = 1300,
                   .TailleReseau = 16,
                   .Decalages = rpaDecalagesAnciens,
                   .Completer = &rpaCompleterMinutes,
                   .NombresCompares = 1},
};

// The cast to an integer drops the fraction, so half a minute is added first to round to the
// nearest one. Without it a duration such as 1h05, which has no exact value in days, could come
// out as 1h04. For 0.0625 day the product is 90, which prints as 1h30; the minutes keep two
// digits, as in 1h05.
std::string rpaTexteDuree(double jours) {
  const auto minutes = static_cast<long long>(jours * 1440.0 + (jours >= 0 ? 0.5 : -0.5));
  return Formater("%dh%.2d",
                  {static_cast<std::int32_t>(minutes / 60), static_cast<std::int32_t>(std::llabs(minutes % 60))});
}
constexpr std::array rpaDump{
    TElementDump{.Format = "Professeur = %d;", .Champ = rpaProfesseur, .ChampsImbriques = 0},
    TElementDump{.Format = "AHE = %d;", .Champ = rpaAHE, .ChampsImbriques = 1u << 4},
    TElementDump{.Format = "DureeAHE = %s;", .Champ = rpaDuree, .TexteReel = &rpaTexteDuree},
};

// Three cases fail: the number 0, a teacher that does not exist, and the empty teacher, which does
// exist but may not own hours.
bool rpaProfesseurCorrect(TNetGenre* table, const void* a) {
  const std::uint32_t p = static_cast<const TRpa*>(a)->Professeur;
  return p != 0 && TAccesProfesseurs::Existe(table->GetBase(), p) &&
         p != TAccesProfesseurs::NumeroVide(table->GetBase());
}
// Each row pairs a reference with the order that deletes the record when that reference is not
// valid. The kind has no test function of its own; the teacher needs one because existence alone
// would let the empty teacher through.
constexpr std::array rpaVerificateurs{
    TVerificateurGenre{rpaAHE, "NumeroAHE", rpaSuppression, true},
    TVerificateurGenre{rpaProfesseur, "NumeroProfesseur", rpaSuppression, true, &rpaProfesseurCorrect},
};

// The AHE kind missing, or the empty teacher, 78 with the kind; the teacher missing 41; a
// conversion 11; then the generic creation (the same teacher and kind 37, the record 5).
TResultat* rpaCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TRpa m;
  // The bytes are copied only when the model has exactly the size of the record. Otherwise m stays
  // as it was built and the checks below run on that.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  TNetBase* base = o->Base();
  // The checks run inside TraiterForme, which returns the error raised by the first one that fails
  // and null when all pass. Their order decides what the user is told: the empty teacher is caught
  // before the existence test, as that test would accept it, and a conversion error is reported
  // only once both references are good.
  if (TResultat* r = o->TraiterForme(ModuleRelationProfAHE, 5, NumeroAucun, [&] {
        TNetGenre* ahe = TAHE::Table(base);
        if (ahe == nullptr || !ahe->Existe(m.AHE) || m.Professeur == TAccesProfesseurs::NumeroVide(base))
          LeverErreurParCode(78, m.AHE);
        if (!TAccesProfesseurs::Existe(base, m.Professeur)) LeverErreurParCode(41, m.Professeur);
        o->ControlerConversion();
      }))
    return r;
  // The generic creation starts only after these checks and takes the record from Modele again,
  // not from m.
  return c->TraiterSelonForme();
}

// From the parameters: a failed conversion 11; the record built goes through the creation on a
// model, run locally in this order's mode, whose result and new record are this order's.
TResultat* rpaCreer(TOrdreDBReseauModal* o) {
  // Tested before the parameters are read, so no record is built from values that failed to
  // convert.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleRelationProfAHE, 11, NumeroAucun);
  TRpa m;
  m.Professeur = o->GetCardinal(0);
  m.AHE = o->GetCardinal(1);
  m.DureeAHE = o->GetReel(2);
  // The inner order belongs to this holder and goes away on return. It gets this order's mode, so
  // a creation asked for as a check stays a check all the way down, and it passes through
  // rpaCreerSurModele, which keeps the rules on teacher and kind in one place.
  TPossede<TOrdreDBReseauModal> sur(
      CreerOrdreGenre(GenreRelationProfAHE, "TOrdreCreerRelationProfAHESurModele", o->Table(), o->GetMode()));
  auto* creation = dynamic_cast<TOrdreGenreCreation*>(sur.get());
  if (creation == nullptr) return Creer<TResultatParCode>(ModuleRelationProfAHE, 5, NumeroAucun);
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&m);
  creation->Modele.assign(octets, octets + sizeof m);
  TResultat* r = creation->Executer(&TComportementLocal::ClasseStatique());
  // The new record's number is copied while the inner order still exists; without this the outer
  // order would end with no number for the record it created.
  static_cast<TOrdreDBReseauCreation*>(o)->SetNumeroCree(creation->GetNumeroCree());
  return r;
}

// A change of a teacher's hours marks the teacher for the refresh of its cached totals.
void rpaApresChangement(TNetGenre* table, std::int32_t, std::uint32_t numero) {
  // A table outside a base, or a base without a context, has no list to mark and is left alone.
  // The record is read again by its number to learn the teacher, so a number of 0 or a record that
  // cannot be read marks nobody.
  TNetBase* base = table->GetBase();
  if (base == nullptr || base->Contexte() == nullptr) return;
  TRpa r;
  if (numero == 0 || !TypeQo::LireArticle(table->Curseur(), numero, &r)) return;
  if (TRessourcesARafraichir* s = RessourcesAMettreAJour(*base->Contexte(), base->GetNumero()))
    s->AjouterRessource(0, r.Professeur);
}
void rpaAvantModification(TNetGenre* table, std::int32_t genre, std::uint32_t numero, const void*) {
  // For this kind of change the teacher is read while the record still holds its earlier values,
  // because a read made afterwards may find another teacher or no record. The other kinds pass
  // through here with no mark.
  if (genre == 2) rpaApresChangement(table, genre, numero);
}

// No default hours exist; null again stands for no error.
TResultat* rpaParDefaut(TOrdreDBReseauModal*) { return nullptr; }

constexpr std::span<const TChampGenre> rpaC{rpaChamps};
// This order is also the numbering of the parameters: teacher 0, kind 1, duration 2.
// TRelationProfAHE::Creer sets them and rpaCreer reads them by these numbers, so the three places
// have to change together.
constexpr std::array<std::uint8_t, 3> rpaCreation{rpaProfesseur, rpaAHE, rpaDuree};
// Both single creations have a function of their own here, and TOrdreCreerRelationProfAHE ends up
// in that of the creation on a model. The two deletions and the change of duration have none and
// rely on their form alone.
constinit const TClasseOrdreGenre rpaOrdres[] = {
    {"TOrdreCreerRelationsProfAHEParDefaut",
     &GenreRelationProfAHE,
     rpaC,
     F::ParDefaut,
     -1,
     nullptr,
     nullptr,
     {},
     &rpaParDefaut},
    {"TOrdreCreerRelationProfAHESurModele",
     &GenreRelationProfAHE,
     rpaC,
     F::CreerSurModele,
     -1,
     nullptr,
     nullptr,
     {},
     &rpaCreerSurModele},
    {"TOrdreCreerRelationProfAHE", &GenreRelationProfAHE, rpaC, F::Creer, -1, nullptr, nullptr, rpaCreation, &rpaCreer},
    {rpaSuppression, &GenreRelationProfAHE, rpaC, F::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsProfAHE", &GenreRelationProfAHE, rpaC, F::SupprimerTableau, -1, nullptr,
     rpaSuppression},
    {"TOrdreModifierDureeRelationProfAHE", &GenreRelationProfAHE, rpaC, F::ModifierChamp, rpaDuree, "DureeAHE"},
};

// The sum of the teacher's hours of the kinds of that genre; from GEP or not
// when depuisGEP is 0 or 1 (any otherwise).
double rpaSomme(TNetBase* base, std::uint32_t professeur, std::uint8_t genre, std::int32_t depuisGEP = -1) {
  // The sum is in days. Two matching records of 0.0625 and 0.125 give 0.1875, or 4h30; a teacher
  // with no matching record gives 0.
  double somme = 0;
  for (std::uint32_t n : TRelationProfAHE::DeProfesseur(base, professeur)) {
    TRpa r;
    TAh a;
    TNetGenre* ahe = TAHE::Table(base);
    // Hours whose own record or whose kind cannot be read add nothing. The GEP test compares two
    // truth values, so a non-zero flag other than 1 still counts as coming from GEP, and a
    // negative depuisGEP skips the test.
    if (TRelationProfAHE::LireArticle(base, n, r) && ahe != nullptr && ahe->Existe(r.AHE) &&
        TypeQo::LireArticle(ahe->Curseur(), r.AHE, &a) && a.Genre == genre &&
        (depuisGEP < 0 || (a.DepuisGEP != 0) == (depuisGEP != 0)))
      somme += r.DureeAHE;
  }
  return somme;
}

}  // namespace

// Usage bits and cascade answer two separate questions: Utilisations reports that teachers have
// hours of a kind, while Cascades removes those hours when the kind is deleted.
constinit const TGenreTable GenreAHE{
    .Nom = "AHE",
    .ClasseTable = "TNetAHE",
    .Module = ModuleAHE,
    .TailleMemoire = sizeof(TAh),
    .TailleReseau = TailleReseauAHE,
    .Champs = aheChamps,
    .Index = aheIndex,
    .Dump = aheDump,
    .Anciennes = aheAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = aheOrdres,
    .Cascades = aheCascades,
    .Utilisations = aheUtilisations,
};

// The same function serves after a change and, for one kind of change, before it, so a record
// moved from one teacher to another can mark both. The uniqueness of key 3 is also what a merge by
// key goes by.
constinit const TGenreTable GenreRelationProfAHE{
    .Nom = "RELATIONPROFAHE",
    .ClasseTable = "TNetRelationProfAHE",
    .Module = ModuleRelationProfAHE,
    .TailleMemoire = sizeof(TRpa),
    .TailleReseau = TailleReseauRelationProfAHE,
    .Champs = rpaChamps,
    .Index = rpaIndex,
    .Verificateurs = rpaVerificateurs,
    .Dump = rpaDump,
    .Anciennes = rpaAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rpaOrdres,
    .ApresChangement = &rpaApresChangement,
    .AvantModification = &rpaAvantModification,
    .GarderSurReferenceInvalide = true,
};

void InitialiserHeuresAHE() {
  (void)EnregistrerGenre(GenreAHE);
  (void)EnregistrerGenre(GenreRelationProfAHE);
}

TNetGenre* TAHE::Table(TNetBase* base) { return TableDuGenre(base, GenreAHE.Nom); }

// Returns the number without moving the current record. Both texts are cut to the lengths stored
// in the record, so a code ABCDE is searched as ABCD; both are needed, since key 3 is made of the
// pair.
std::uint32_t TAHE::NumeroDeCodeEtLibelle(TNetBase* base, std::string_view code, std::string_view libelle) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TAh cle;
  EcrireTexteCourt(&cle.Code, 4, platform::PremiersCaracteres(code, 4));
  EcrireTexteCourt(&cle.Libelle, 10, platform::PremiersCaracteres(libelle, 10));
  return t->ChercherCle(3, &cle);
}

// The mask lets through just the two bits that aheUtilisations can answer; the other bits a caller
// asks for are dropped. Without the table the answer is 0.
std::uint32_t TAHE::Protections(TNetBase* base, std::uint32_t ahe, std::uint32_t demandees) {
  TNetGenre* t = Table(base);
  return t != nullptr ? UtilisationsGenre(t, ahe, demandees & (ProtectionAHEDepuisGEP | ProtectionAHEUtilisee)) : 0;
}

bool TAHE::CreerSurModele(TNetBase* base, const TypeAHE& modele, TResultatParCode** resultat, std::uint8_t mode) {
  return CreerSurModeleGenre(GenreAHE, base, "TOrdreCreerAHESurModele", &modele, resultat, mode);
}

// The teachers' hours of the kind go with it, through the cascade declared in aheCascades.
bool TAHE::Supprimer(TNetBase* base, std::uint32_t ahe, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreAHE, base, "TOrdreSupprimerAHE", ahe, resultat, mode);
}

TNetGenre* TRelationProfAHE::Table(TNetBase* base) { return TableDuGenre(base, GenreRelationProfAHE.Nom); }

bool TRelationProfAHE::LireArticle(TNetBase* base, std::uint32_t relation, TypeRelationProfAHE& article) {
  // Cleared before the first test, so on false the caller holds a fresh record and not the values
  // of an earlier read.
  article = TRpa{};
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(relation) && TypeQo::LireArticle(t->Curseur(), relation, &article);
}

std::vector<std::uint32_t> TRelationProfAHE::DeProfesseur(TNetBase* base, std::uint32_t professeur) {
  return ArticlesReferencant(Table(base), "NumeroProfesseur", professeur);
}

// Genre 0 is the establishment and 1 the academy, as in aheTexteGenre; hours of the kind's two
// origins, GEP or not, are added together.
double TRelationProfAHE::DureeEtablissement(TNetBase* base, std::uint32_t professeur) {
  return rpaSomme(base, professeur, 0);
}
double TRelationProfAHE::DureeAcademie(TNetBase* base, std::uint32_t professeur) {
  return rpaSomme(base, professeur, 1);
}

bool TRelationProfAHE::Creer(TNetBase* base, std::uint32_t professeur, std::uint32_t ahe, double duree,
                             TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreRelationProfAHE, base, "TOrdreCreerRelationProfAHE", mode);
  if (o != nullptr) {
    o->SetCardinal(0, professeur);
    o->SetCardinal(1, ahe);
    o->SetReel(2, duree);
  }
  return ExecuterCreationGenre(o, resultat);
}

// The duration is given in days, like the stored field: 1.5 / 24 = 0.0625 for an hour and a half.
bool TRelationProfAHE::ModifierDuree(TNetBase* base, std::uint32_t relation, double duree, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationProfAHE, base, "TOrdreModifierDureeRelationProfAHE", relation, resultat,
                                 mode, [&](TOrdreDBReseauModal* o) { o->SetReel(0, duree); });
}

namespace {
TNetGenre* aheProfesseurs(TNetBase* base) { return TableDuGenre(base, "PROFESSEUR"); }
std::uint32_t aheCourante(TNetBase* base) { return NumeroCourantGenre(GenreAHE, base); }
std::uint32_t aheProfesseurCourant(TNetBase* base) { return NumeroCourantTable(aheProfesseurs(base)); }
std::string aheTraduction(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}
// The shared path of the changes to the current kind: the caller gives the order's class and a
// function that sets its parameters, and the number of the current record is taken here.
bool aheModifierCourante(TNetBase* base, const char* classe, TResultatParCode** resultat, std::uint8_t mode,
                         const std::function<void(TOrdreDBReseauModal*)>& valeurs) {
  return ExecuterSurArticleGenre(GenreAHE, base, classe, aheCourante(base), resultat, mode, valeurs);
}
}  // namespace

bool TAHE::Existe(TNetBase* base, std::uint32_t ahe) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(ahe);
}
std::uint32_t TAHE::GetIdent(TNetBase* base, std::uint32_t ahe) { return TNetQo::IdentDeNumeroDe(Table(base), ahe); }
std::uint32_t TAHE::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}
bool TAHE::LireArticle(TNetBase* base, std::uint32_t ahe, TypeAHE& article) {
  article = TAh{};
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(ahe) && TypeQo::LireArticle(t->Curseur(), ahe, &article);
}
// An ident of 0 is refused without a search, and the current record moves only when a number was
// found.
bool TAHE::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = ident != 0 ? NumeroDIdent(base, ident) : 0;
  return n != 0 && Table(base)->AllerA(n);
}
bool TAHE::ChercherParCodeEtLibelle(TNetBase* base, std::string_view code, std::string_view libelle) {
  const std::uint32_t n = NumeroDeCodeEtLibelle(base, code, libelle);
  // The table can be used without a further test: NumeroDeCodeEtLibelle gives 0 when there is
  // none, and the right side is then not evaluated.
  return n != 0 && Table(base)->AllerA(n);
}
std::uint32_t TAHE::ProtectionsCourante(TNetBase* base, std::uint32_t demandees) {
  return Protections(base, aheCourante(base), demandees);
}
bool TAHE::CouranteProtegee(TNetBase* base) {
  // One protection found is enough. The default bit is part of the request, but Protections masks
  // it, so the answer rests on the GEP flag and on the use by teachers.
  return ProtectionsCourante(base, ProtectionAHEParDefaut | ProtectionAHEDepuisGEP | ProtectionAHEUtilisee) != 0;
}
// The texts are compared exactly, capitals included. The label INDET with the code ARA or ARE
// gives true; INDET with another code, or one of these codes with another label, gives false.
bool TAHE::EstIndetermineeCourante(TNetBase* base) {
  TAh a;
  if (!LireArticle(base, aheCourante(base), a)) return false;
  const std::string code = LireTexteCourt(&a.Code);
  return LireTexteCourt(&a.Libelle) == "INDET" && (code == "ARA" || code == "ARE");
}
std::string TAHE::CodeCourante(TNetBase* base) {
  TAh a;
  return LireArticle(base, aheCourante(base), a) ? LireTexteCourt(&a.Code) : std::string();
}
std::string TAHE::LibelleCourante(TNetBase* base) {
  TAh a;
  return LireArticle(base, aheCourante(base), a) ? LireTexteCourt(&a.Libelle) : std::string();
}
std::string TAHE::GenreCouranteEnTexte(TNetBase* base) {
  TAh a;
  // An unreadable record and a genre above 1 both give the empty text, so a caller cannot tell the
  // two apart from the answer.
  if (!LireArticle(base, aheCourante(base), a) || a.Genre > 1) return {};
  return aheTraduction(a.Genre == 0 ? "WinAHE/Etablissement" : "WinAHE/Academie");
}
std::string TAHE::DepuisGEPCouranteEnTexte(TNetBase* base) {
  TAh a;
  return LireArticle(base, aheCourante(base), a) ? MotBooleenDump(a.DepuisGEP) : std::string();
}
std::string TAHE::Decrire(TNetBase* base, std::uint32_t ahe, std::uint64_t champs, std::string_view suffixe,
                          std::int32_t retrait) {
  return DecrireArticle(Table(base), ahe, champs, suffixe, retrait);
}

bool TAHE::SupprimerCourante(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return Supprimer(base, aheCourante(base), resultat, mode);
}
// The code is cut to 4 characters, the length declared in aheChamps; the two label changes below
// do the same with 10 and 40. A longer stored text would need the field, its offset and this cut
// changed together.
bool TAHE::ModifierCodeCourante(TNetBase* base, std::string_view code, TResultatParCode** resultat, std::uint8_t mode) {
  return aheModifierCourante(base, "TOrdreModifierCodeAHE", resultat, mode, [&](TOrdreDBReseauModal* o) {
    o->SetChaine(0, platform::PremiersCaracteres(code, 4));
  });
}
bool TAHE::ModifierLibelleCourante(TNetBase* base, std::string_view libelle, TResultatParCode** resultat,
                                   std::uint8_t mode) {
  return aheModifierCourante(base, "TOrdreModifierLibelleAHE", resultat, mode, [&](TOrdreDBReseauModal* o) {
    o->SetChaine(0, platform::PremiersCaracteres(libelle, 10));
  });
}
bool TAHE::ModifierLibelleLongCourante(TNetBase* base, std::string_view libelleLong, TResultatParCode** resultat,
                                       std::uint8_t mode) {
  return aheModifierCourante(base, "TOrdreModifierLibelleLongAHE", resultat, mode, [&](TOrdreDBReseauModal* o) {
    o->SetChaine(0, platform::PremiersCaracteres(libelleLong, 40));
  });
}
bool TAHE::ModifierGenreCourante(TNetBase* base, std::uint8_t genre, TResultatParCode** resultat, std::uint8_t mode) {
  return aheModifierCourante(base, "TOrdreModifierGenreAHE", resultat, mode,
                             [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, genre); });
}
// The flag is sent as a number, 1 or 0, because the field is declared as a one-byte integer.
bool TAHE::ModifierDepuisGEPCourante(TNetBase* base, bool depuisGEP, TResultatParCode** resultat, std::uint8_t mode) {
  return aheModifierCourante(base, "TOrdreModifierDepuisGEPAHE", resultat, mode,
                             [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, depuisGEP ? 1 : 0); });
}
bool TAHE::ModifierGenreTableau(TNetBase* base, const std::vector<std::uint32_t>& ahes, std::uint8_t genre,
                                TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreAHE, base, "TOrdreModifierGenreTableauAHE", ahes, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, genre); });
}
bool TAHE::ModifierDepuisGEPTableau(TNetBase* base, const std::vector<std::uint32_t>& ahes, bool depuisGEP,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreAHE, base, "TOrdreModifierDepuisGEPTableauAHE", ahes, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, depuisGEP ? 1 : 0); });
}
// The numbers are gathered before any change, so the walk does not run over records being
// modified. Of three kinds, one from GEP with genre 1, one from GEP with genre 0 and a local one
// with genre 1, only the first is kept. A single array order then sets the genre to 0 and leaves
// the GEP flag as it was.
bool TAHE::PasserAcademieGEPEnEtablissement(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  std::vector<std::uint32_t> ahes;
  for (std::uint32_t n : NumerosSelonIndex(Table(base), 0)) {
    TAh a;
    if (LireArticle(base, n, a) && a.DepuisGEP != 0 && a.Genre == 1) ahes.push_back(n);
  }
  return ModifierGenreTableau(base, ahes, 0, resultat, mode);
}

std::vector<std::uint32_t> TRelationProfAHE::DAHE(TNetBase* base, std::uint32_t ahe) {
  return ArticlesReferencant(Table(base), "NumeroAHE", ahe);
}
// The kind comes first here and the teacher second, the reverse of Creer. Both are plain numbers,
// so the compiler will not notice a swap. The key's fields are filled by name, and their order in
// key 3 does not matter to the caller.
bool TRelationProfAHE::Chercher(TNetBase* base, std::uint32_t ahe, std::uint32_t professeur) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TRpa cle;
  cle.AHE = ahe;
  cle.Professeur = professeur;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}
bool TRelationProfAHE::ChercherDuProfesseurCourant(TNetBase* base, std::uint32_t ahe) {
  return Chercher(base, ahe, aheProfesseurCourant(base));
}
// Without a current teacher the answer is 0 and no search is made for the number 0.
std::uint32_t TRelationProfAHE::NombreDuProfesseurCourant(TNetBase* base) {
  const std::uint32_t professeur = aheProfesseurCourant(base);
  return professeur != 0 ? static_cast<std::uint32_t>(DeProfesseur(base, professeur).size()) : 0;
}
double TRelationProfAHE::DureeEtablissementDuProfesseurCourant(TNetBase* base) {
  return rpaSomme(base, aheProfesseurCourant(base), 0);
}
// This total and the local one below split the establishment's hours by the kind's GEP flag, so
// together they make DureeEtablissementDuProfesseurCourant: 0.125 day from GEP and 0.0625 local
// give 0.1875.
double TRelationProfAHE::DureeEtablissementGEPDuProfesseurCourant(TNetBase* base) {
  return rpaSomme(base, aheProfesseurCourant(base), 0, 1);
}
double TRelationProfAHE::DureeEtablissementLocaleDuProfesseurCourant(TNetBase* base) {
  return rpaSomme(base, aheProfesseurCourant(base), 0, 0);
}
double TRelationProfAHE::DureeAcademieDuProfesseurCourant(TNetBase* base) {
  return rpaSomme(base, aheProfesseurCourant(base), 1);
}
// The list is built along index 3, so the kinds come in the order that key gives them within the
// teacher. It is complete before the visits begin; the last two arguments turn each record of
// hours into the kind its NumeroAHE names.
bool TRelationProfAHE::ParcourirAHEDeProfesseur(TNetBase* base, std::uint32_t professeur,
                                                const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base), ArticlesReferencantSelonIndex(Table(base), 3, "NumeroProfesseur", professeur),
                                visiteur, TAHE::Table(base), "NumeroAHE");
}
// The same walk from the other end: the records naming the kind are listed first, then the visitor
// is led to the teacher each one names.
bool TRelationProfAHE::ParcourirProfesseursDAHE(TNetBase* base, std::uint32_t ahe,
                                                const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base), DAHE(base, ahe), visiteur, aheProfesseurs(base), "NumeroProfesseur");
}
bool TRelationProfAHE::ParcourirProfesseursDAHECourante(TNetBase* base,
                                                        const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirProfesseursDAHE(base, aheCourante(base), visiteur);
}
// Without a current record the text stays empty, which keeps it distinct from a duration of zero.
// The stored days go to TDuree unchanged.
std::string TRelationProfAHE::DureeCouranteEnTexte(TNetBase* base) {
  TRpa r;
  std::string texte;
  if (LireArticle(base, NumeroCourantGenre(GenreRelationProfAHE, base), r))
    TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(r.DureeAHE), texte);
  return texte;
}
std::string TRelationProfAHE::DecrireCourante(TNetBase* base, std::uint64_t champs, std::string_view suffixe,
                                              std::int32_t retrait) {
  return DecrireArticle(Table(base), NumeroCourantGenre(GenreRelationProfAHE, base), champs, suffixe, retrait);
}
bool TRelationProfAHE::SupprimerCourante(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationProfAHE, base, "TOrdreSupprimerRelationProfAHE",
                                 NumeroCourantGenre(GenreRelationProfAHE, base), resultat, mode);
}
// The order class is the one the cascades of the kinds and of the teachers use, so a deletion
// asked for here and one that follows from a deleted kind or teacher run the same way.
bool TRelationProfAHE::SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                        TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationProfAHE, base, "TOrdreSupprimerTableauDeRelationsProfAHE", relations,
                                 resultat, mode);
}
bool TRelationProfAHE::ModifierDureeCourante(TNetBase* base, double duree, TResultatParCode** resultat,
                                             std::uint8_t mode) {
  return ModifierDuree(base, NumeroCourantGenre(GenreRelationProfAHE, base), duree, resultat, mode);
}

// Goes straight to the order checked by rpaCreerSurModele, where Creer arrives after building a
// record from its three parameters. Both therefore refuse the same teachers and kinds.
bool TRelationProfAHE::CreerSurModele(TNetBase* base, const TypeRelationProfAHE& modele, TResultatParCode** resultat, std::uint8_t mode) {
  return CreerSurModeleGenre(GenreRelationProfAHE, base, "TOrdreCreerRelationProfAHESurModele", &modele, resultat, mode);
}

}  // namespace brevanor
