// The teachers' information kind: fields, the two older layouts, indexes (the login unique,
// compared unscrambled), checks, dump, merge, orders, login generators, the login check and the
// procedures.
#include "model/people/InfosProfesseurs.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include "containers/ArraysValeurs.h"
#include "core/services/Cryptage.h"
#include "core/services/Qo.h"
#include "model/administration/Villes.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ProfesseursInterne.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Grades.h"
#include "netbase/Comportements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Casse.h"
#include "platform/MotsDePasse.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TIP = TypeInfosProfesseur;

// The values are positions in ipChamps: the index keys, the checks, the dump, the older layouts
// and the order rows name a field by them, so a field added or moved here must be added or moved
// at the same rank in the array below. The order matters once more in ipAvant1400, which takes
// everything before ipLogin as present in the older record.
enum : std::uint8_t {
  ipIdent, ipProfesseur, ipNomJeuneFille, ipAdresse1, ipAdresse2, ipAdresse3, ipAdresse4, ipCodePostal, ipVille, ipPays,
  ipTel1, ipTel2, ipGrade, ipEchelon, ipAffectation, ipService, ipFonction, ipNature, ipDiscipline, ipSupport,
  ipDateGrade, ipDateAffectation, ipDateInspection, ipLogin, ipMotDePasse, ipMasquer, ipAdresseAncienne,
  ipVilleAncienne,
};
// Each row ties a member of the memory record to its place in the stored one. A text takes one
// length byte plus its width there: NomJeuneFille at 8 with 30 characters ends at 39, where
// Adresse1 begins, and Adresse1 with 32 ends at 72. The last number of a reference is the error
// code that ipControlerModele raises for it. The two fields marked SansReseau have no place in the
// current stored record and only receive values from the oldest layout.
constexpr std::array ipChamps{
    ChampEntier("Ident", offsetof(TIP, Ident), 0),
    ChampReferenceObligatoire("Professeur", offsetof(TIP, Professeur), 4, "PROFESSEUR",
                              "Professeur référencé inexistant", 41),
    ChampTexte("NomJeuneFille", offsetof(TIP, NomJeuneFille), 8, 30),
    ChampTexte("Adresse1", offsetof(TIP, Adresse1), 39, 32),
    ChampTexte("Adresse2", offsetof(TIP, Adresse2), 72, 32),
    ChampTexte("Adresse3", offsetof(TIP, Adresse3), 105, 32),
    ChampTexte("Adresse4", offsetof(TIP, Adresse4), 138, 32),
    ChampTexte("CodePostal", offsetof(TIP, CodePostal), 171, 5),
    ChampReference("Ville", offsetof(TIP, Ville), 180, "VILLE", "Ville inexistante", 62),
    ChampReference("Pays", offsetof(TIP, Pays), 184, "PAYS", "Pays inexistant", 69),
    ChampTexte("NumeroTel1", offsetof(TIP, NumeroTel1), 188, 20),
    ChampTexte("NumeroTel2", offsetof(TIP, NumeroTel2), 209, 20),
    ChampReference("Grade", offsetof(TIP, Grade), 232, "GRADE", "Grade inexistant", 61),
    ChampEntier("EchelonGrade", offsetof(TIP, EchelonGrade), 236),
    ChampReference("ModaliteAffectation", offsetof(TIP, ModaliteAffectation), 240, "MODALITEAFFECTATION",
                   "Modalité affectation inexistante", 74),
    ChampReference("ModaliteService", offsetof(TIP, ModaliteService), 244, "MODALITESERVICE",
                   "Modalité service inexistante", 75),
    ChampReference("FonctionProf", offsetof(TIP, FonctionProf), 248, "FONCTIONPROF", "Fonction prof inexistante", 76),
    ChampReference("NatureSupport", offsetof(TIP, NatureSupport), 252, "NATURESUPPORT", "Nature support inexistante",
                   77),
    ChampReferenceObligatoire("Discipline", offsetof(TIP, Discipline), 256, "DISCIPLINE", "Discipline inexistante", 33),
    ChampEntier("Support", offsetof(TIP, Support), 260, 1),
    ChampReel("DateGrade", offsetof(TIP, DateGrade), 264),
    ChampReel("DateAffectation", offsetof(TIP, DateAffectation), 272),
    ChampReel("DateInspection", offsetof(TIP, DateInspection), 280),
    ChampTexte("LoginCrypte", offsetof(TIP, LoginCrypte), 288, 36),
    ChampTexte("MotDePasseInternet", offsetof(TIP, MotDePasseInternet), 325, 16),
    ChampEntier("MasquerMDPInternet", offsetof(TIP, MasquerMDPInternet), 342, 1),
    ChampTexte("AdresseAncienne", offsetof(TIP, AdresseAncienne), SansReseau, 60),
    ChampTexte("VilleAncienne", offsetof(TIP, VilleAncienne), SansReseau, 30),
};
// Index 3 finds the record of a teacher, index 4 the record of a login. ChercherParProfesseur and
// the login searches pass these numbers to ChercherCle with just the key member of a blank record
// filled.
constexpr std::array<std::uint8_t, 1> ipCle3{ipProfesseur};
constexpr std::array<std::uint8_t, 1> ipCle4{ipLogin};
constexpr std::array<std::uint8_t, 1> ipSens4{SensLogin};
constexpr std::array ipIndex{TIndexGenre{3, ipCle3, true}, TIndexGenre{4, ipCle4, true, ipSens4}};

using TIpDecalages = std::array<std::int32_t, ipChamps.size()>;
// The layout of bases before 14 is the current one cut short before the login: its 288 bytes end
// exactly where LoginCrypte now starts. Fields before ipLogin keep their offset, the others get -1
// for absent, and ipApresLecture fills in the login afterwards.
constexpr TIpDecalages ipAvant1400() {
  TIpDecalages d{};
  for (std::size_t i = 0; i < ipChamps.size(); ++i)
    d[i] = i < ipLogin ? static_cast<std::int32_t>(ipChamps[i].Reseau) : -1;
  return d;
}
// This layout has its own offsets, since the address was a single text of 60: it starts at 39 and,
// with its length byte, ends at 100, where the postal code begins; the code ends at 106 and the
// city name of 30 at 137. Fields not listed stay at -1, among them the four address lines, the
// city and country references and the login.
constexpr TIpDecalages ipAvant1300() {
  TIpDecalages d{};
  d.fill(-1);
  const std::pair<std::uint8_t, std::int32_t> positions[] = {
      {ipIdent, 0},        {ipProfesseur, 4},     {ipNomJeuneFille, 8}, {ipAdresseAncienne, 39}, {ipCodePostal, 100},
      {ipVilleAncienne, 106}, {ipTel1, 137},      {ipTel2, 158},        {ipGrade, 180},          {ipEchelon, 184},
      {ipAffectation, 188}, {ipService, 192},     {ipFonction, 196},    {ipNature, 200},         {ipDiscipline, 204},
      {ipSupport, 208},     {ipDateGrade, 216},   {ipDateAffectation, 224}, {ipDateInspection, 232}};
  for (const auto& [c, o] : positions) d[c] = o;
  return d;
}
constexpr TIpDecalages ipDecalages1300 = ipAvant1300();
constexpr TIpDecalages ipDecalages1400 = ipAvant1400();
// Decalages refers to the two constexpr arrays above, which must therefore outlive this table.
// ipApresLecture recognises the oldest layout by its VersionBorne of 1300, so that value must stay
// the same in both places.
constexpr std::array ipAnciennes{
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 240, .Decalages = ipDecalages1300, .NombresCompares = 1},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 288, .Decalages = ipDecalages1400, .NombresCompares = 1},
};

// Checks: the teacher (deleted at once), each reference given none, the discipline given the
// no-discipline article.
void ipCorrigerDiscipline(TNetGenre* t, std::uint32_t n) {
  // The correction moves the table to record n because the order it runs works on the current
  // record; the guard gives the caller's position back on every way out, the early return
  // included.
  const TPositionGardee garde(t);
  if (!t->AllerA(n)) return;
  TResultatParCode* r = nullptr;
  (void)ModifierChampInfosProfesseur(t->GetBase(), "TOrdreModifierDisciplineInfosProfesseur",
                                     TDiscipline::NumeroVide(t->GetBase()), &r);
  // The result is released unread: a correction that fails raises nothing from here.
  Liberer(r);
}
constexpr const char* ipSuppression = "TOrdreSupprimerInfosProfesseur";
// The second test refuses the article standing for no teacher, which an existence test alone could
// let through. A record that fails is deleted rather than corrected, since information without a
// teacher has no default to fall back on.
bool ipProfesseurCorrect(TNetGenre* t, const void* article) {
  const std::uint32_t p = static_cast<const TIP*>(article)->Professeur;
  return TAccesProfesseurs::Existe(t->GetBase(), p) && p != TAccesProfesseurs::NumeroVide(t->GetBase());
}
// The name must be a string literal, because it is joined to "Numero" by adjacency: "Ville" gives
// the message "NumeroVille". Each row built this way names an order class for the correction and
// the deletion order as the other remedy.
#define BV_IP_VERIF(champ, nom, classe, correction)                                                   \
  TVerificateurGenre {                                                                                \
    .Champ = champ, .Message = "Numero" nom, .ClasseCorrection = classe, .TexteCorrection = correction, \
    .ClasseSuppression = ipSuppression                                                                \
  }
// The optional references are corrected by their own field order, for which 0 means none. The
// discipline cannot go that way: 0 is refused for it by both the field order and the model orders,
// so a function puts the no-discipline article there instead.
constexpr std::array ipVerif{
    TVerificateurGenre{.Champ = ipProfesseur, .ClasseCorrection = ipSuppression, .Correct = &ipProfesseurCorrect,
                       .Entete = "NumeroProfesseur incorrect pour le InfosProfesseur "},
    BV_IP_VERIF(ipVille, "Ville", "TOrdreModifierVilleInfosProfesseur",
                "Affectation Ville par defaut pour le InfosProfesseur "),
    BV_IP_VERIF(ipPays, "Pays", "TOrdreModifierPaysInfosProfesseur",
                "Affectation pays par defaut pour le InfosProfesseur "),
    BV_IP_VERIF(ipGrade, "Grade", "TOrdreModifierGradeInfosProfesseur",
                "Affectation grade pour défaut pour le InfosProfesseur "),
    BV_IP_VERIF(ipAffectation, "ModaliteAffectation", "TOrdreModifierModaliteAffectationInfosProfesseur",
                "Affectation ModaliteAffectation pour défaut pour le InfosProfesseur "),
    BV_IP_VERIF(ipService, "ModaliteService", "TOrdreModifierModaliteServiceInfosProfesseur",
                "Affectation ModaliteService pour défaut pour le InfosProfesseur "),
    BV_IP_VERIF(ipFonction, "FonctionProf", "TOrdreModifierFonctionProfInfosProfesseur",
                "Affectation FonctionProf pour défaut pour le InfosProfesseur "),
    BV_IP_VERIF(ipNature, "NatureSupport", "TOrdreModifierNatureSupportInfosProfesseur",
                "Affectation NatureSupport pour défaut pour le InfosProfesseur "),
    TVerificateurGenre{.Champ = ipDiscipline, .Message = "NumeroDiscipline", .Corriger = &ipCorrigerDiscipline,
                       .TexteCorrection = "Affectation discipline par défaut pour le InfosProfesseur ",
                       .ClasseSuppression = ipSuppression},
};
#undef BV_IP_VERIF

// The dump shows the city's label in place of its number.
std::string ipTexteVille(TNetGenre* t, const void* a) {
  return TVille::GetLibelle(t->GetBase(), static_cast<const TIP*>(a)->Ville);
}
// The result of the read is ignored, so a country that cannot be read does not stop the dump.
std::string ipTextePays(TNetGenre* t, const void* a) {
  std::string nom;
  (void)LireTexteChampGenre(TableDuGenre(t->GetBase(), "PAYS"), static_cast<const TIP*>(a)->Pays, "Nom", nom);
  return nom;
}
std::string ipTexteSupport(std::uint32_t v) { return TInfosProfesseur::TexteSupport(static_cast<std::uint8_t>(v)); }
// The login, the old password field and its mask have no row here, so a dump made from this table
// does not print them. A new field holding something confidential should be kept out in the same
// way.
constexpr std::array ipDump{
    TElementDump{"Professeur = %d;", ipProfesseur},
    TElementDump{"NomJeuneFille = '%s';", ipNomJeuneFille},
    TElementDump{"Adresse1 = '%s';", ipAdresse1},
    TElementDump{"Adresse2 = '%s';", ipAdresse2},
    TElementDump{"Adresse3 = '%s';", ipAdresse3},
    TElementDump{"Adresse4 = '%s';", ipAdresse4},
    TElementDump{"CodePostal = '%s';", ipCodePostal},
    TElementDump{.Format = "Ville = '%s';", .Champ = ipVille, .TexteArticle = &ipTexteVille},
    TElementDump{.Format = "Pays = %s;", .Champ = ipPays, .TexteArticle = &ipTextePays},
    TElementDump{"NumeroTel1 = '%s';", ipTel1},
    TElementDump{"NumeroTel2 = '%s';", ipTel2},
    TElementDump{"Grade = %d;", ipGrade},
    TElementDump{"EchelonGrade = %d;", ipEchelon},
    TElementDump{"ModaliteAffectation = %d;", ipAffectation},
    TElementDump{"ModaliteService = %d;", ipService},
    TElementDump{"FonctionProf = %d;", ipFonction},
    TElementDump{"NatureSupport = %d;", ipNature},
    TElementDump{"Discipline = %d;", ipDiscipline},
    TElementDump{"Support = %s;", ipSupport, &ipTexteSupport},
    TElementDump{.Format = "DateGrade = %s;", .Champ = ipDateGrade, .TexteReel = &TexteDateProfesseur},
    TElementDump{.Format = "DateAffectation = %s;", .Champ = ipDateAffectation, .TexteReel = &TexteDateProfesseur},
    TElementDump{.Format = "DateInspection = %s;", .Champ = ipDateInspection, .TexteReel = &TexteDateProfesseur},
};
// The hash lives in another table and names this record in its InfosProfesseur field. Deleting the
// record therefore has to delete that row through the array order, or a hash would remain for an
// owner that no longer exists.
constexpr std::array ipCascades{TCascadeGenre{"MOTDEPASSE", "InfosProfesseur", "TOrdreSupprimerTableauDeMotsDePasse",
                                              ValeurCascade::Suppression}};

// A scrambled login as the text of its bytes in the code page (the form a short text field and a
// text parameter hold), and back.
std::string ipCoder(std::string_view plain) { return platform::DepuisAnsi(TLogin::ClasseStatique().Coder(plain, "")); }
// The steps of ipCoder in reverse: the text goes back to code page bytes first, because the
// scrambling was done on those bytes and not on the text form.
std::string ipDecoder(std::string_view forme) { return TLogin::ClasseStatique().Decoder(platform::VersAnsi(forme)); }

// Removes spaces and tabs at both ends and keeps those inside. A text made only of blanks returns
// early, since substr called with npos would throw.
std::string ipSansBlancs(std::string_view t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  return std::string(t.substr(debut, t.find_last_not_of(" \t") - debut + 1));
}

// The name normalised for logins: upper case, without apostrophes, commas, hyphens, underscores.
std::string ipNormaliser(std::string_view texte) {
  // Upper case comes first, then the four signs are dropped: "O'Brien-Roy" becomes "OBRIENROY".
  // Spaces are not among them, so "De La Tour" keeps its two.
  std::string t = platform::MajusculesAnsi(texte), r;
  for (char c : t)
    if (c != '\'' && c != ',' && c != '-' && c != '_') r += c;
  return r;
}

// Read from the base file: a record of a base
// before 14 gets a login from its teacher's name, one before 13 its address on two lines and
// its city found or made by name.
TResultat* ipApresLecture(TNetGenre* table, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  TIP a;
  // A record that cannot be read is passed over: a null result means no error, and loading goes
  // on.
  if (!TInfosProfesseur::LireArticle(base, numero, a)) return nullptr;
  bool change = false;
  // A record read in the current layout has no older form and goes through untouched; what follows
  // concerns only the two older ones.
  if (const TFormeAncienne* f = table->Forme()) {
    if (f->VersionBorne == 1300) {
      const std::string adresse = LireTexteCourt(&a.AdresseAncienne);
      // From 30 characters on, the old line is split after the 30th: 45 characters give 30 and 15.
      // The old field holds at most 60, so the remainder is at most 30 and fits the 32 of the
      // second line. A shorter address stays whole on the first.
      if (platform::NombreCaracteres(adresse) >= 30) {
        EcrireTexteCourt(&a.Adresse1, 32, platform::PremiersCaracteres(adresse, 30));
        // The cut is measured in characters but substr counts storage units, hence the size of the
        // prefix rather than 30; with a character stored on several bytes the two differ.
        EcrireTexteCourt(&a.Adresse2, 32, adresse.substr(platform::PremiersCaracteres(adresse, 30).size()));
      } else {
        EcrireTexteCourt(&a.Adresse1, 32, adresse);
      }
      const std::string ville = LireTexteCourt(&a.VilleAncienne);
      // An empty name means no city. Any other name is looked up and the city created when
      // missing, so reading an old base can add cities to it.
      a.Ville = ville.empty() ? 0 : NumeroVilleOuCreer(base, ville, "");
      a.Pays = 0;
    }
    // The two transit fields have served their purpose and are emptied for both older layouts, so
    // that nothing of them stays in the record written back.
    a.AdresseAncienne = {};
    a.VilleAncienne = {};
    std::memcpy(table->Article(), &a, sizeof a);  // the login generator reads the other records
    // The login is drawn from the teacher's name, so the teachers must already be readable when
    // this step runs. The record is held in the local copy meanwhile, out of reach of the searches
    // the generator makes in the same table.
    const std::string login = TInfosProfesseur::GenererLoginDepuisNom(base, a.Professeur);
    EcrireTexteCourt(&a.LoginCrypte, 36, login);
    a.MasquerMDPInternet = 0;
    change = true;
  }
  // Only a converted record is written back, under its own number.
  if (change) (void)TypeQo::Modifier(table->Curseur(), numero, &a);
  return nullptr;
}

// Once the base is read: a password an older program kept in a record goes to its hash (the
// passwords' table is read after this one), and the record keeps no trace of it.
bool ipRetirerAncien(void* article, std::string& hachage) {
  auto& a = *static_cast<TIP*>(article);
  // An empty field answers false and leaves the record as it is, so records already converted are
  // not touched again.
  if (a.MotDePasseInternet.Longueur == 0) return false;
  std::array<std::uint8_t, 16> octets{};
  // HachageDepuisAncien reads 16 bytes whatever the length of the text, so a shorter one is
  // completed with zeros and a longer length is limited to the buffer.
  std::memcpy(octets.data(), a.MotDePasseInternet.Caracteres,
              std::min<std::size_t>(a.MotDePasseInternet.Longueur, octets.size()));
  hachage = TMotDePasseHache::HachageDepuisAncien(octets.data());
  // The scrambled bytes can be turned back into the password, so the local copy is wiped as soon
  // as the hash is made.
  octets.fill(0);
  a.MotDePasseInternet = {};
  // True even when the bytes gave no hash: the field has been emptied, and the record must be
  // written back for that to last.
  return true;
}
void ipApresChargement(TNetGenre* table) {
  RemplacerMotsDePasseAnciens(table, ProprietaireMotDePasse::InfosProfesseur, &ipRetirerAncien);
}

// The merge: the record of the teacher here is the counterpart, untouched; otherwise a copy,
// with a new login when another teacher here holds its own.
TResultat* ipFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // The carried record is read through a local copy, and only the copy's teacher number is
  // translated to this base. When the teacher has no counterpart here, the record is left out
  // without an error.
  TIP m;
  std::memcpy(&m, source, sizeof m);
  std::uint32_t professeur = m.Professeur;
  if (!TraduireReferenceFusion(parametres, "PROFESSEUR", professeur)) return nullptr;
  TNetBase* base = table->GetBase();
  // The login matters only if the record is really going to be added. When the teacher already has
  // one here, that one stays and the carried login is dropped, so no new login is drawn for it.
  if (TInfosProfesseur::ChercherParProfesseur(base, professeur) == 0 &&
      TInfosProfesseur::LoginUtiliseParAutre(base, LireTexteCourt(&m.LoginCrypte), professeur)) {
    // The new login goes into the source itself, because FusionnerParCle works from the source and
    // never sees the local copy. The teacher reference there stays untranslated.
    EcrireTexteCourt(&static_cast<TIP*>(source)->LoginCrypte, 36,
                     TInfosProfesseur::GenererLoginDepuisNom(base, professeur));
  }
  return FusionnerParCle(table, source, parametres);
}

// The cast is unchecked, so this may be used only from the steps of orders aimed at one record, as
// the login mode and password orders are.
std::uint32_t ipCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }
TNetGenre* ipTableDe(TOrdreDBReseauModal* o) { return static_cast<TNetGenre*>(o->Table()); }

// The carried record's references in their order (teacher 41, city 62, country 69, grade 61, the
// four lists 74 to 77, discipline 33 with 0 refused), then a failed conversion 11.
void ipControlerModele(TOrdreDBReseauModal* o, const TIP& m) {
  // The first wrong reference stops the check by raising its code with the offending number. Call
  // it only inside the function given to TraiterForme, which is where the steps in this code raise
  // their errors.
  TNetBase* base = o->Base();
  if (!ExisteDansGenre(base, "PROFESSEUR", m.Professeur)) LeverErreurParCode(41, m.Professeur);
  const std::pair<std::uint8_t, std::uint32_t> references[] = {{ipVille, m.Ville}, {ipPays, m.Pays},
                                                               {ipGrade, m.Grade}, {ipAffectation, m.ModaliteAffectation},
                                                               {ipService, m.ModaliteService}, {ipFonction, m.FonctionProf},
                                                               {ipNature, m.NatureSupport}};
  // Each of these seven may be 0 for none. The genre and the code come from the field's row in
  // ipChamps, so a city 12 that does not exist raises 62 with 12.
  for (const auto& [champ, v] : references)
    if (v != 0 && !ExisteDansGenre(base, ipChamps[champ].Genre, v)) LeverErreurParCode(ipChamps[champ].Code, v);
  if (!ExisteDansGenre(base, "DISCIPLINE", m.Discipline)) LeverErreurParCode(33, m.Discipline);
  o->ControlerConversion();
}

// A model of the wrong size yields a blank record instead of a partial copy. Both callers compare
// the size again inside their form and raise 11, so the blank one is never written.
TIP ipModele(const std::vector<std::uint8_t>& modele) {
  TIP m;
  if (modele.size() == sizeof m) std::memcpy(&m, modele.data(), sizeof m);
  return m;
}

TResultat* ipCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Set to 0 at the start and filled in only on success, so a caller never reads the number of a
  // record that was not made.
  c->SetNumeroCree(0);
  TIP m = ipModele(c->Modele);
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleInfosProfesseur, 5, NumeroAucun, [&] {
    if (c->Modele.size() != sizeof m) LeverErreurParCode(11, NumeroAucun);
    ipControlerModele(o, m);
    // One record per teacher: a second creation is refused with 37, and the error carries the
    // number of the record already there.
    if (const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(o->Base(), m.Professeur))
      LeverErreurParCode(37, n);
    // Everything that can refuse the order stands before this line, so an order that only checks
    // gives the same answers without writing.
    if (!o->AvecEcriture()) return;
    // A model may still carry a scrambled password. Its hash is made now and the field emptied
    // before the record is copied to the table, so the record written never contains it.
    std::array<std::uint8_t, 16> octets{};
    std::memcpy(octets.data(), m.MotDePasseInternet.Caracteres, m.MotDePasseInternet.Longueur);
    const std::string hachage = TMotDePasseHache::HachageDepuisAncien(octets.data());
    m.MotDePasseInternet = {};
    std::memcpy(ipTableDe(o)->Article(), &m, sizeof m);
    o->EcrireCreation(cree);
    // The hash is written after the record because its owner is the number that EcrireCreation has
    // just given. A failure here is raised inside the form, so the order as a whole answers with
    // an error.
    if (!hachage.empty())
      TResultatParCode::LeverSiErreur(
          TMotDePasseHache::Ecrire(o->Base(), ProprietaireMotDePasse::InfosProfesseur, cree, hachage));
  });
  if (r == nullptr) c->SetNumeroCree(cree);
  return r;
}

TResultat* ipCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  // The teacher number is used to build the record before any form is opened, so a parameter that
  // did not convert has to be refused here.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleInfosProfesseur, 11, NumeroAucun);
  TIP m;
  // This order writes nothing itself. It prepares a default record (the teacher, the no-discipline
  // article and a login drawn from the name) and leaves the checks and the writing to the model
  // order, run in the same mode.
  TInfosProfesseur::InitialiserArticle(o->Base(), m, o->GetCardinal(0));
  TPossede<TOrdreGenreCreation> surModele(dynamic_cast<TOrdreGenreCreation*>(
      CreerOrdreGenre(GenreInfosProfesseur, "TOrdreCreerInfosProfesseurSurModele", o->Table(), o->GetMode())));
  if (!surModele) return Creer<TResultatParCode>(ModuleInfosProfesseur, 5, NumeroAucun);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
  // The model travels as the raw bytes of the record, exactly sizeof(TIP) of them, which is the
  // size the model order requires.
  surModele->Modele.assign(p, p + sizeof m);
  TResultat* r = surModele->Executer(&TComportementLocal::ClasseStatique());
  c->SetNumeroCree(surModele->GetNumeroCree());
  return r;
}

TResultat* ipModifierSurModele(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  TIP m = ipModele(u->Modele);
  return o->TraiterForme(ModuleInfosProfesseur, 4, n, [&] {
    if (u->Modele.size() != sizeof m) LeverErreurParCode(11, NumeroAucun);
    ipControlerModele(o, m);
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    // The stored position and number replace those of the model, so a model copied from another
    // record cannot change the identity of the target. The rest, teacher and login included, comes
    // from the model.
    TIP ancien;
    std::memcpy(&ancien, ipTableDe(o)->Article(), sizeof ancien);
    m.Position = ancien.Position;
    m.Ident = ancien.Ident;
    // A password carried by the model is ignored on a change: the hash in the other table is
    // replaced only by the password order.
    m.MotDePasseInternet = {};
    std::memcpy(ipTableDe(o)->Article(), &m, sizeof m);
    o->EcrireModification(n);
  });
}

// A field order: a reference that does not convert or names nothing 11 with the value (the
// discipline 0 refused too); the target 3; then, unless checking only, the field (a text cut to
// its width, the support to its low byte) and the record (4: a login held by another record).
TResultat* ipModifierChamp(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  // One function serves all the field orders: the order's row gives the field's rank, and ipChamps
  // its form, offset and width. A new field order therefore needs a row in ipOrdres and no new
  // code.
  const auto champ = static_cast<std::size_t>(u->GetLigne().Champ);
  const TChampGenre& c = ipChamps[champ];
  return o->TraiterForme(ModuleInfosProfesseur, 4, n, [&] {
    // The reference is checked before the target, so an order wrong on both counts answers 11.
    // Zero passes for an optional reference and is looked up, then refused, for a required one.
    if (c.Forme == FormeChamp::Reference) {
      const std::uint32_t v = o->GetCardinal(0);
      if (o->GetErreurConversion() || ((v != 0 || c.Requise) && !ExisteDansGenre(o->Base(), c.Genre, v)))
        LeverErreurParCode(11, v);
    }
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    // The write goes straight to the field's offset in the table's current record, which
    // AllerAExistant has just made the target.
    std::uint8_t* p = ipTableDe(o)->Article() + c.Memoire;
    if (c.Forme == FormeChamp::Texte) {
      EcrireTexteCourt(p, c.Taille, o->GetChaine(0));
    } else if (c.Forme == FormeChamp::Reel) {
      const double v = o->GetReel(0);
      std::memcpy(p, &v, 8);
    } else {
      const std::uint32_t v = o->GetCardinal(0);
      // The value is laid down low byte first over the width of the field: a reference takes four
      // bytes, while the support takes one, so 2 is written as a single byte 02 and the bytes of
      // the next field are not disturbed.
      for (std::uint32_t i = 0; i < c.Octets(); ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    o->EcrireModification(n);
  });
}

// A new login by the mode (0 from the name, 1 short, other random), unless checking only.
TResultat* ipLoginSelonMode(TOrdreDBReseauModal* o) {
  const std::uint32_t n = ipCible(o);
  const std::uint32_t mode = o->GetCardinal(0);
  return o->TraiterForme(ModuleInfosProfesseur, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    // The teacher number is taken from a copy, because the generators search the same table for
    // logins already in use and may leave it on another record.
    TIP a;
    std::memcpy(&a, ipTableDe(o)->Article(), sizeof a);
    const std::string login = mode == 0   ? TInfosProfesseur::GenererLoginDepuisNom(o->Base(), a.Professeur)
                              : mode == 1 ? TInfosProfesseur::GenererLoginCourt(o->Base(), a.Professeur)
                                          : TInfosProfesseur::GenererLoginAleatoire(o->Base(), a.Professeur);
    // Back to the target after those searches; without this the new login could be written into
    // the record found last.
    o->AllerAExistant(n);
    EcrireTexteCourt(ipTableDe(o)->Article() + ipChamps[ipLogin].Memoire, 36, login);
    o->EcrireModification(n);
  });
}

// The password: the order carries its hash (an older program's order its scrambled form, hashed
// here) and the mask; unless checking only, both written.
TResultat* ipModifierMotDePasse(TOrdreDBReseauModal* o) {
  const std::uint32_t n = ipCible(o);
  return o->TraiterForme(ModuleInfosProfesseur, 4, n, [&] {
    o->AllerAExistant(n);
    const std::string parametre = o->GetChaine(0);
    const std::string hachage = TMotDePasseHache::HachageDeParametre(parametre);
    // An empty text means removing the password, but a text that yields no hash is an error:
    // passing the empty hash on would remove the password instead of changing it.
    if (!parametre.empty() && hachage.empty()) LeverErreurParCode(4, n);
    if (!o->AvecEcriture()) return;
    // The mask is kept in the teacher's information and the hash in the password table, so the
    // order writes two records. Both writes happen in one form, and a failure of the second makes
    // the whole order fail.
    ipTableDe(o)->Article()[ipChamps[ipMasquer].Memoire] = o->GetBooleen(1) ? 1 : 0;
    o->EcrireModification(n);
    TResultatParCode::LeverSiErreur(
        TMotDePasseHache::Ecrire(o->Base(), ProprietaireMotDePasse::InfosProfesseur, n, hachage));
  });
}

constexpr TProprieteDeclaree ipProprietesCreation[] = {{"NumeroProfesseur", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* ipGenresCreation[] = {"PROFESSEUR"};
constexpr TProprieteDeclaree ipProprietesLogin[] = {{"ModeLogin", "CARDINAL", tkInteger, nullptr, true, -1}};
// The rank in this array is the parameter's number: 0 is the text read by GetChaine(0), 1 the mask
// read by GetBooleen(1). The single and the array order share it, so their parameters stay in
// step.
constexpr TProprieteDeclaree ipProprietesMotDePasse[] = {
    {"MotDePasseInternet", "STRING", tkLString, nullptr, true, -1},
    {"MasquerMDPInternet", "BOOLEAN", tkEnumeration, nullptr, true, -1}};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> ipC{ipChamps};
// A row for one field order, handled by ipModifierChamp; the parameter is the name under which the
// order declares its value.
#define BV_IP_CHAMP(classe, champ, parametre) \
  {classe, &GenreInfosProfesseur, ipC, F::ModifierChamp, champ, parametre, nullptr, {}, &ipModifierChamp}
// Expands to two rows, the order on one record and the order on an array of them. The array row
// has no step of its own and names the single order, which must therefore exist in the table under
// exactly that name.
#define BV_IP_CHAMPS(unite, tableau, champ, parametre) \
  BV_IP_CHAMP(unite, champ, parametre), {tableau, &GenreInfosProfesseur, ipC, F::ModifierChampTableau, champ, parametre, unite}
// Orders are created by their class name, so these strings must match those used in the checks,
// the cascade of grades and the procedures below; a mismatch shows only at run time. The table is
// constinit and so ready before any dynamic initialisation.
constinit const TClasseOrdreGenre ipOrdres[] = {
    {"TOrdreCreerInfosProfesseurParDefaut", &GenreInfosProfesseur, ipC, F::ParDefaut},
    {"TOrdreCreerInfosProfesseurSurModele", &GenreInfosProfesseur, ipC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &ipCreerSurModele},
    {"TOrdreCreerInfosProfesseur", &GenreInfosProfesseur, ipC, F::Creer, -1, nullptr, nullptr, {}, &ipCreer,
     ipProprietesCreation, ipGenresCreation},
    {"TOrdreSupprimerInfosProfesseur", &GenreInfosProfesseur, ipC, F::Supprimer},
    {"TOrdreModifierInfosProfesseurSurModele", &GenreInfosProfesseur, ipC, F::ModifierSurModele, -1, nullptr, nullptr,
     {}, &ipModifierSurModele},
    BV_IP_CHAMP("TOrdreModifierNomJeuneFilleInfosProfesseur", ipNomJeuneFille, "NomJeuneFille"),
    BV_IP_CHAMP("TOrdreModifierAdresse1InfosProfesseur", ipAdresse1, "Adresse"),
    BV_IP_CHAMP("TOrdreModifierAdresse2InfosProfesseur", ipAdresse2, "Adresse"),
    BV_IP_CHAMP("TOrdreModifierAdresse3InfosProfesseur", ipAdresse3, "Adresse"),
    BV_IP_CHAMP("TOrdreModifierAdresse4InfosProfesseur", ipAdresse4, "Adresse"),
    BV_IP_CHAMP("TOrdreModifierCodePostalInfosProfesseur", ipCodePostal, "CodePostal"),
    BV_IP_CHAMP("TOrdreModifierNumeroTel1InfosProfesseur", ipTel1, "Tel1"),
    BV_IP_CHAMP("TOrdreModifierNumeroTel2InfosProfesseur", ipTel2, "Tel2"),
    BV_IP_CHAMPS("TOrdreModifierVilleInfosProfesseur", "TOrdreModifierVilleTableauInfosProfesseur", ipVille, "NumeroVille"),
    BV_IP_CHAMPS("TOrdreModifierPaysInfosProfesseur", "TOrdreModifierPaysTableauInfosProfesseurs", ipPays, "NumeroPays"),
    BV_IP_CHAMPS("TOrdreModifierGradeInfosProfesseur", "TOrdreModifierGradeTableauInfosProfesseur", ipGrade, "NumeroGrade"),
    BV_IP_CHAMPS("TOrdreModifierEchelonGradeInfosProfesseur", "TOrdreModifierEchelonGradeTableauInfosProfesseur",
                 ipEchelon, "EchelonGrade"),
    BV_IP_CHAMPS("TOrdreModifierModaliteAffectationInfosProfesseur",
                 "TOrdreModifierModaliteAffectationTableauInfosProfesseur", ipAffectation, "NumeroModaliteAffectation"),
    BV_IP_CHAMPS("TOrdreModifierModaliteServiceInfosProfesseur", "TOrdreModifierModaliteServiceTableauInfosProfesseur",
                 ipService, "NumeroModaliteService"),
    BV_IP_CHAMPS("TOrdreModifierFonctionProfInfosProfesseur", "TOrdreModifierFonctionProfTableauInfosProfesseur",
                 ipFonction, "NumeroFonctionProf"),
    BV_IP_CHAMPS("TOrdreModifierNatureSupportInfosProfesseur", "TOrdreModifierNatureSupportTableauInfosProfesseur",
                 ipNature, "NumeroNatureSupport"),
    BV_IP_CHAMPS("TOrdreModifierDisciplineInfosProfesseur", "TOrdreModifierDisciplineTableauInfosProfesseur",
                 ipDiscipline, "NumeroDisciplineRecrut"),
    BV_IP_CHAMPS("TOrdreModifierSupportInfosProfesseur", "TOrdreModifierSupportTableauInfosProfesseur", ipSupport,
                 "_Support"),
    BV_IP_CHAMPS("TOrdreModifierDateGradeInfosProfesseur", "TOrdreModifierDateGradeTableauInfosProfesseur", ipDateGrade,
                 "DateGrade"),
    BV_IP_CHAMPS("TOrdreModifierDateAffectationInfosProfesseur", "TOrdreModifierDateAffectationTableauInfosProfesseur",
                 ipDateAffectation, "DateAffectation"),
    BV_IP_CHAMPS("TOrdreModifierDateInspectionInfosProfesseur", "TOrdreModifierDateInspectionTableauInfosProfesseur",
                 ipDateInspection, "DateInspection"),
    BV_IP_CHAMP("TOrdreModifierLoginCrypteInfosProfesseur", ipLogin, "LoginCrypte"),
    {"TOrdreModifierLoginSelonModeInfosProfesseur", &GenreInfosProfesseur, ipC, F::Unitaire, -1, nullptr, nullptr, {},
     &ipLoginSelonMode, ipProprietesLogin},
    {"TOrdreModifierLoginSelonModeTableauInfosProfesseur", &GenreInfosProfesseur, ipC, F::Tableau, -1, nullptr,
     "TOrdreModifierLoginSelonModeInfosProfesseur", {}, nullptr, ipProprietesLogin},
    {"TOrdreModifierMotDePasseInternetInfosProfesseur", &GenreInfosProfesseur, ipC, F::Unitaire, -1, nullptr, nullptr, {},
     &ipModifierMotDePasse, ipProprietesMotDePasse},
    {"TOrdreModifierMotDePasseInternetTableauInfosProfesseur", &GenreInfosProfesseur, ipC, F::Tableau, -1, nullptr,
     "TOrdreModifierMotDePasseInternetInfosProfesseur", {}, nullptr, ipProprietesMotDePasse},
};
#undef BV_IP_CHAMP
#undef BV_IP_CHAMPS

// A login candidate: the base scrambled, then numbered while another teacher holds it.
std::string ipNumeroter(TNetBase* base, std::uint32_t professeur, const std::string& racine, bool aleatoire) {
  std::string base0 = racine;
  std::string candidat = ipCoder(base0);
  // The base alone is tried first, then the base with 1, 2 and so on: with MARTIN and MARTIN1 held
  // by others, the result is MARTIN2. A login held by the same teacher does not count as taken. In
  // random mode each try draws a whole new code. EssaisLogin bounds the search, so it ends even
  // when every try is taken.
  for (std::uint32_t i = 1; i <= EssaisLogin && TInfosProfesseur::LoginUtiliseParAutre(base, candidat, professeur); ++i) {
    if (aleatoire) candidat = ipCoder(TCustomCodage::GenererCode(5, true, false, false));
    else candidat = ipCoder(base0 + std::to_string(i));
  }
  return candidat;
}

// Completes a base that is too short with random digits: "LIA" gets two to reach five characters.
// A base already long enough is returned as it is, never cut.
std::string ipChiffres(std::string racine, std::size_t longueur) {
  while (platform::NombreCaracteres(racine) < longueur) racine += static_cast<char>('0' + platform::TirageSecurise(9));
  return racine;
}

// What the grades ask of the teachers' information: whether a record names a grade, and the
// records naming it left without grade by the array order in the grade order's mode.
class TGradesDesInfos : public IInfosProfesseursGrades {
 public:
  // Grade 0 means no grade and so never counts as used, even though many records may hold it.
  bool GradeUtilise(std::uint32_t grade) override {
    TNetGenre* t = TInfosProfesseur::Table(Base);
    return t != nullptr && grade != 0 && !ArticlesReferencant(t, "Grade", grade).empty();
  }
  // True means that no record is left naming the grade, so having nothing to do, for want of a
  // table or of any such record, is a success. False tells the caller that the order could not be
  // made or did not succeed.
  bool RetirerGrade(std::uint8_t mode, std::uint32_t grade) override {
    TNetGenre* t = TInfosProfesseur::Table(Base);
    if (t == nullptr || grade == 0) return true;
    const std::vector<std::uint32_t> infos = ArticlesReferencant(t, "Grade", grade);
    if (infos.empty()) return true;
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : infos) (void)tableau->Ajouter(n);
    TOrdreDBReseauModal* o =
        CreerOrdreGenre(GenreInfosProfesseur, "TOrdreModifierGradeTableauInfosProfesseur", t, mode, tableau.get());
    if (o == nullptr) return false;
    // Parameter 0 is the new grade, and 0 stands for none, which the field order accepts because
    // the grade is an optional reference.
    o->SetCardinal(0, 0);
    TResultatParCode* cumul = nullptr;
    const bool ok = o->ExecuterEnLocalEtCumuler(cumul, ModuleInfosProfesseur, 4, 0);
    // The accumulated errors are released here, as the grades are told only whether it worked.
    Liberer(cumul);
    return ok;
  }
  // Not owned; null until ipApresDeclaration sets it, which it does before handing the object to
  // the grades.
  TNetBase* Base = nullptr;
};
// Only the address is used, as a key that no other state can share; the value has no meaning.
const char ipCleGrades = 0;

void ipApresDeclaration(TNetGenre* table) {
  TNetBase* base = table->GetBase();
  // Without a base or a context there is nowhere to keep the service, and the grades are then left
  // without it.
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  // The grades keep a plain pointer to this object, so it is taken from the states held by the
  // context under the base's number. A local object would leave that pointer dangling when the
  // function returns.
  TGradesDesInfos& grades = TEtatsParBase<TGradesDesInfos>::Obtenir(contexte, &ipCleGrades, base->GetNumero());
  grades.Base = base;
  ServicesGrades(contexte, base->GetNumero()).InfosProfesseurs = &grades;
}

}  // namespace

// All that precedes reaches the program through this description, registered by
// InitialiserInfosProfesseurs. ApresLecture works on one record at a time during the read,
// ApresChargement once on the table. Fusionner settles the login and then calls the same merge by
// key that the Fusion field names.
constinit const TGenreTable GenreInfosProfesseur{
    .Nom = "INFOSPROFESSEUR",
    .ClasseTable = "TNetInfosProfesseur",
    .Module = ModuleInfosProfesseur,
    .TailleMemoire = sizeof(TIP),
    .TailleReseau = TailleReseauInfosProfesseur,
    .Champs = ipChamps,
    .Index = ipIndex,
    .Verificateurs = ipVerif,
    .Dump = ipDump,
    .Anciennes = ipAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = ipOrdres,
    .ApresDeclaration = &ipApresDeclaration,
    .ApresLecture = &ipApresLecture,
    .ApresChargement = &ipApresChargement,
    .Fusionner = &ipFusionner,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression de l'InfosProfesseur",
    .TexteSuppressionImpossible = "Suppression impossible pour l'InfosProfesseur",
    .Cascades = ipCascades,
};

// A table that is declared but has no cursor is given as null as well, so callers need only one
// test before searching or reading.
TNetGenre* TInfosProfesseur::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreInfosProfesseur.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TInfosProfesseur::Existe(TNetBase* base, std::uint32_t n) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(n);
}

// The output is blank whenever the answer is false, including after a read that failed part way,
// so a caller that ignores the answer sees an empty record and not remains of another.
bool TInfosProfesseur::LireArticle(TNetBase* base, std::uint32_t n, TypeInfosProfesseur& sortie) {
  sortie = TIP{};
  TNetGenre* t = Table(base);
  if (t != nullptr && n != 0 && TypeQo::LireArticle(t->Curseur(), n, &sortie)) return true;
  sortie = TIP{};
  return false;
}

// 0 covers three cases: no table, teacher 0 and a teacher without a record. The search may move
// the table, so callers that depend on its position must keep it themselves.
std::uint32_t TInfosProfesseur::ChercherParProfesseur(TNetBase* base, std::uint32_t professeur) {
  TNetGenre* t = Table(base);
  if (t == nullptr || professeur == 0) return 0;
  TIP cle;
  cle.Professeur = professeur;
  return t->ChercherCle(3, &cle);
}

// Unlike ChercherParProfesseur, this can write: a teacher without a record gets a default one. The
// creation answers only yes or no, so the number is found by a second search. 0 means that the
// creation was refused.
std::uint32_t TInfosProfesseur::NumeroPourProfesseur(TNetBase* base, std::uint32_t professeur) {
  if (const std::uint32_t n = ChercherParProfesseur(base, professeur)) return n;
  TNetGenre* t = Table(base);
  const TPositionGardee garde(t);
  TResultatParCode* r = nullptr;
  const bool cree = CreerInfosProfesseur(base, professeur, &r);
  Liberer(r);
  return cree ? ChercherParProfesseur(base, professeur) : 0;
}

// The login is chosen against the records present at this moment, so the article should be written
// soon after; otherwise another record may take that login in between.
void TInfosProfesseur::InitialiserArticle(TNetBase* base, TypeInfosProfesseur& a, std::uint32_t professeur) {
  a = TIP{};
  a.Professeur = professeur;
  a.Discipline = TDiscipline::NumeroVide(base);
  EcrireTexteCourt(&a.LoginCrypte, 36, GenererLoginDepuisNom(base, professeur));
}

std::string TInfosProfesseur::TexteSupport(std::uint8_t support) {
  switch (support) {
    case 0: return "Principal";
    case 1: return "Secondaire";
    case 2: return "Gelé";
    default: return "??";
  }
}

// Upper and lower case are accepted, as a letter or a word. Any text that is neither principal nor
// secondary gives 2, which is how the "Gelé" of TexteSupport is read back.
std::uint8_t TInfosProfesseur::SupportDepuisTexte(std::string_view texte) {
  const std::string t = platform::MajusculesAnsi(texte);
  if (t == "P" || t == "PRINCIPAL") return 0;
  if (t == "S" || t == "SECONDAIRE") return 1;
  return 2;
}

// Asking for the login makes the teacher's record when there is none, so this is not a pure read.
// An empty text means that no record could be found or made.
std::string TInfosProfesseur::GetLoginDeProfesseur(TNetBase* base, std::uint32_t professeur) {
  TIP a;
  return LireArticle(base, NumeroPourProfesseur(base, professeur), a) ? ipDecoder(LireTexteCourt(&a.LoginCrypte))
                                                                       : std::string();
}

// The number expected is that of the information record, not of the teacher, because the hash is
// filed under the record.
std::string TInfosProfesseur::GetMotDePasseAffiche(TNetBase* base, std::uint32_t n) {
  return TMotDePasseHache::TexteAffiche(base, ProprietaireMotDePasse::InfosProfesseur, n);
}

std::vector<std::uint32_t> TInfosProfesseur::ListerDe(TNetBase* base, std::string_view champ, std::uint32_t numero) {
  return ArticlesReferencant(Table(base), champ, numero);
}

// The login must come in its scrambled form, as stored, since the search is made on the stored
// text. The teacher's own record does not count, which lets a teacher keep a login while it is
// being checked.
bool TInfosProfesseur::LoginUtiliseParAutre(TNetBase* base, std::string_view loginCrypte, std::uint32_t professeur) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  TIP cle;
  EcrireTexteCourt(&cle.LoginCrypte, 36, loginCrypte);
  const std::uint32_t n = t->ChercherCle(4, &cle);
  TIP a;
  return n != 0 && TypeQo::LireArticle(t->Curseur(), n, &a) && a.Professeur != professeur;
}

std::uint32_t TInfosProfesseur::ProfesseurDeLogin(TNetBase* base, std::string_view login) {
  TNetGenre* t = Table(base);
  // The same trimming and upper case as ModifierLoginInfosProfesseur applies before storing, so "
  // martin " finds MARTIN. An empty login is refused at once, or it could match a record whose
  // login is empty.
  const std::string plain = platform::MajusculesAnsi(ipSansBlancs(login));
  if (t == nullptr || plain.empty()) return 0;
  TIP cle;
  EcrireTexteCourt(&cle.LoginCrypte, 36, ipCoder(plain));
  const std::uint32_t n = t->ChercherCle(4, &cle);
  TIP a;
  return n != 0 && TypeQo::LireArticle(t->Curseur(), n, &a) ? a.Professeur : 0;
}

std::uint32_t TInfosProfesseur::VerifierLogin(TNetBase* base, std::string_view login, std::string_view motDePasse) {
  const std::uint32_t professeur = ProfesseurDeLogin(base, login);
  const std::uint32_t n = ChercherParProfesseur(base, professeur);
  // For an unknown login a password check is still run and its result dropped, so that a quick
  // answer does not reveal that the login does not exist. An unknown login and a wrong password
  // both return 0.
  if (n == 0) {
    (void)platform::VerificationFactice(motDePasse);
    return 0;
  }
  return TMotDePasseHache::Verifier(base, ProprietaireMotDePasse::InfosProfesseur, n, motDePasse) ? professeur : 0;
}

// A name of five characters or more is used whole; a shorter one is completed from the first name,
// then with digits. MARTIN stays MARTIN, ROY with ANNE gives ROYAN, and LI with A gives LIA and
// two digits. The result is returned scrambled, ready to be stored.
std::string TInfosProfesseur::GenererLoginDepuisNom(TNetBase* base, std::uint32_t professeur) {
  const std::string nom = ipNormaliser(TAccesProfesseurs::GetNom(base, professeur));
  const std::string prenom = ipNormaliser(TAccesProfesseurs::GetPrenom(base, professeur));
  std::string racine = nom;
  const std::size_t n = platform::NombreCaracteres(nom);
  if (n < 5) racine += platform::PremiersCaracteres(prenom, 5 - n);
  return ipNumeroter(base, professeur, ipChiffres(racine, 5), false);
}

// Three characters of the name and two of the first name: MARTIN and PAUL give MARPA. Where either
// is too short, digits complete the five.
std::string TInfosProfesseur::GenererLoginCourt(TNetBase* base, std::uint32_t professeur) {
  const std::string nom = ipNormaliser(TAccesProfesseurs::GetNom(base, professeur));
  const std::string prenom = ipNormaliser(TAccesProfesseurs::GetPrenom(base, professeur));
  return ipNumeroter(base, professeur,
                     ipChiffres(platform::PremiersCaracteres(nom, 3) + platform::PremiersCaracteres(prenom, 2), 5),
                     false);
}

// The last argument makes each new try a fresh code instead of the first one followed by a number.
std::string TInfosProfesseur::GenererLoginAleatoire(TNetBase* base, std::uint32_t professeur) {
  return ipNumeroter(base, professeur, TCustomCodage::GenererCode(5, true, false, false), true);
}

std::string TInfosProfesseur::GenererMotDePasseAleatoire() {
  // The 29 signs leave out G, I, L, O, 0, 1 and 6. A sign already drawn is drawn again, so the six
  // are all different; the alphabet must keep at least six signs or the loop would not end.
  const std::string alphabet = "ABCDEFHJKMNPQRSTUVWXYZ2345789";
  std::string mot;
  while (mot.size() < 6) {
    const char c = alphabet[platform::TirageSecurise(static_cast<std::uint32_t>(alphabet.size()))];
    if (mot.find(c) == std::string::npos) mot += c;
  }
  return mot;
}

std::string TInfosProfesseur::DecrireArticle(TNetBase* base, std::uint32_t n, std::uint64_t champs,
                                             std::string_view suffixe, std::int32_t retrait, bool parIdent) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return DumpInconnu("InfosProfesseur", n, retrait, suffixe);
  // The qualification is needed: inside the class the bare name would find this member and not the
  // general function of the namespace.
  return brevanor::DecrireArticle(t, n, champs, suffixe, retrait, 0, parIdent);
}

namespace {

// Null when the table is not there; the procedures pass it on unchanged and ipProcedure turns it
// into false.
TOrdreDBReseauModal* ipOrdre(TNetBase* base, const char* classe, std::uint8_t mode, TArrayOfNumero* tableau = nullptr) {
  TNetGenre* t = TInfosProfesseur::Table(base);
  return t != nullptr ? CreerOrdreGenre(GenreInfosProfesseur, classe, t, mode, tableau) : nullptr;
}

// The common end of the procedures. The caller's result is cleared first, so after a false answer
// it is either an error of this call or null, the latter when no order could be made. The
// procedures here do not touch the order after this call.
bool ipProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat, bool creation = false) {
  if (resultat != nullptr) *resultat = nullptr;
  if (o == nullptr) return false;
  return creation && o->GetMode() != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

// Both kinds of order keep their model in a member of their own, so each cast is tried and the one
// that fits is filled. A null order gives null casts and comes back as null.
TOrdreDBReseauModal* ipAvecModele(TOrdreDBReseauModal* o, const TIP& modele) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) c->Modele.assign(p, p + sizeof modele);
  if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(o)) u->Modele.assign(p, p + sizeof modele);
  return o;
}

// On the teacher's record (made when missing), the table's position kept.
bool ipSurProfesseur(TNetBase* base, std::uint32_t professeur, const std::function<bool()>& procedure) {
  // The procedure acts on the current record, so the table is moved to the teacher's one before
  // the call and put back afterwards by the guard. The procedure is not run when the record can
  // neither be found nor made.
  TNetGenre* t = TInfosProfesseur::Table(base);
  const TPositionGardee garde(t);
  const std::uint32_t n = TInfosProfesseur::NumeroPourProfesseur(base, professeur);
  return n != 0 && t->AllerA(n) && procedure();
}

}  // namespace

bool CreerInfosProfesseur(TNetBase* base, std::uint32_t professeur, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = ipOrdre(base, "TOrdreCreerInfosProfesseur", mode);
  if (o != nullptr) o->SetCardinal(0, professeur);
  return ipProcedure(o, resultat, true);
}

bool CreerInfosProfesseurSurModele(TNetBase* base, const TypeInfosProfesseur& modele, TResultatParCode** resultat,
                                   std::uint8_t mode) {
  return ipProcedure(ipAvecModele(ipOrdre(base, "TOrdreCreerInfosProfesseurSurModele", mode), modele), resultat, true);
}

// The target is the record the table stands on; the number inside the model is not used to choose
// it.
bool ModifierInfosProfesseurSurModele(TNetBase* base, const TypeInfosProfesseur& modele, TResultatParCode** resultat,
                                      std::uint8_t mode) {
  return ipProcedure(ipAvecModele(ipOrdre(base, "TOrdreModifierInfosProfesseurSurModele", mode), modele), resultat);
}

// Deletes the current record, so the caller must have moved the table to the right one first.
bool SupprimerInfosProfesseur(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = ipOrdre(base, "TOrdreSupprimerInfosProfesseur", mode);
  if (o != nullptr) o->SetBooleen(0, false);
  return ipProcedure(o, resultat);
}

bool ModifierChampInfosProfesseur(TNetBase* base, const char* classe, std::string_view texte,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = ipOrdre(base, classe, mode);
  // The text is cut to the field's width before it enters the order, so the order carries what
  // will be stored: a postal code of seven characters goes in as its first five. An order without
  // a field gets no parameter here.
  if (const TClasseOrdreGenre* l = LigneDeOrdre(o); l != nullptr && l->Champ >= 0) {
    TTexteCourt<255> t;
    EcrireTexteCourt(&t, ipChamps[static_cast<std::size_t>(l->Champ)].Taille, texte);
    o->SetChaine(0, LireTexteCourt(&t));
  }
  return ipProcedure(o, resultat);
}

bool ModifierChampInfosProfesseur(TNetBase* base, const char* classe, std::uint32_t valeur,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = ipOrdre(base, classe, mode);
  if (o != nullptr) o->SetCardinal(0, valeur);
  return ipProcedure(o, resultat);
}

// The same value goes to every record of the array, where the two forms above change only the
// current one.
bool ModifierChampTableauInfosProfesseur(TNetBase* base, const char* classe, TArrayOfNumero* infos,
                                         std::uint32_t valeur, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = ipOrdre(base, classe, mode, infos);
  if (o != nullptr) o->SetCardinal(0, valeur);
  return ipProcedure(o, resultat);
}

bool ModifierLoginInfosProfesseur(TNetBase* base, std::uint32_t professeur, std::string_view login,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  // The login is put in its stored form before the order is made, so the order carries it
  // scrambled. Trimming and upper case must stay the same as in ProfesseurDeLogin, or the login
  // could no longer be found.
  const std::string forme = ipCoder(platform::MajusculesAnsi(ipSansBlancs(login)));
  return ipSurProfesseur(base, professeur, [&] {
    return ModifierChampInfosProfesseur(base, "TOrdreModifierLoginCrypteInfosProfesseur", forme, resultat, mode);
  });
}

bool ModifierMotDePasseInternetInfosProfesseur(TNetBase* base, std::uint32_t professeur, std::string_view motDePasse,
                                               bool masquer, TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  const std::string hachage = motDePasse.empty() ? std::string() : platform::HacherMotDePasse(motDePasse);
  // A hash that could not be made stops everything before the teacher's record is looked up or
  // created. The answer is then false with no error object. An empty password goes on with an
  // empty hash, which removes the stored one.
  if (!motDePasse.empty() && hachage.empty()) return false;
  return ipSurProfesseur(base, professeur, [&] {
    TOrdreDBReseauModal* o = ipOrdre(base, "TOrdreModifierMotDePasseInternetInfosProfesseur", mode);
    if (o != nullptr) {
      o->SetChaine(0, hachage);
      o->SetBooleen(1, masquer);
    }
    return ipProcedure(o, resultat);
  });
}

// Returns the record numbers with the passwords drawn for them, in clear. Only the hashes are
// stored, so this list is the one place where the caller can still read them, and it must not be
// written to a journal.
std::vector<std::pair<std::uint32_t, std::string>> ModifierAleatoirementMotDePasseInternetTableauInfosProfesseur(
    TNetBase* base, TArrayOfNumero* infos, TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  std::vector<std::pair<std::uint32_t, std::string>> tires;
  TNetGenre* t = TInfosProfesseur::Table(base);
  if (t == nullptr || infos == nullptr) return tires;
  const TPositionGardee garde(t);
  for (std::int32_t i = 0; i < infos->NombreElements(); ++i) {
    const std::uint32_t n = infos->ElementDeRang(i);
    // Each order works on the current record, so the table is moved at every turn; a number that
    // names no record is skipped without an error.
    if (!t->AllerA(n)) continue;
    std::string mot = TInfosProfesseur::GenererMotDePasseAleatoire();
    TOrdreDBReseauModal* o = ipOrdre(base, "TOrdreModifierMotDePasseInternetInfosProfesseur", 0);
    if (o == nullptr) continue;
    o->SetChaine(0, platform::HacherMotDePasse(mot));
    o->SetBooleen(1, false);
    TResultatParCode* r = nullptr;
    // Only passwords really set are listed. The first error is handed to the caller, who then owns
    // it, and later ones are released, so one failure does not prevent the remaining records from
    // getting their password.
    if (ipProcedure(o, &r)) tires.emplace_back(n, std::move(mot));
    else if (resultat != nullptr && *resultat == nullptr) *resultat = r;
    else Liberer(r);
  }
  return tires;
}

void InitialiserInfosProfesseurs() { (void)EnregistrerGenre(GenreInfosProfesseur); }

}  // namespace brevanor
