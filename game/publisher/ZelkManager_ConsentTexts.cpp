// The consent screen's five texts in each of the fourteen languages. Every map holds the same
// codes, so a lookup with a chosen code cannot miss.
#include "game/publisher/ZelkManager.h"

// Fills the five text maps that ShowGDPRConsent reads, each keyed by the codes ConsentLanguageFor
// returns. The constructor calls it, so the maps are complete before Awake. The keys are the
// manager's own codes, not ISO 639 ones: Greek is GR rather than el, Czech is CZ rather than cs,
// and CR serves sh, hr, sr and bs. Lookups use at(), which throws std::out_of_range for an absent
// key, so a new language needs its entry in all five maps before ConsentLanguageFor may return its
// code.
void ZelkManager::FillConsentTexts() {
    // Goes to the first label. Assigning the braced list replaces the whole map, so a second call
    // would leave no stale entries.
    welcome = {
        {"EN", "Welcome!"}, {"FR", "Bienvenue!"}, {"DE", "Herzlich willkommen!"}, {"ES", "¡Bienvenido!"},
        {"IT", "Benvenuto!"}, {"NL", "Welkom!"}, {"PT", "Bem vinda!"}, {"PL", "Witamy!"},
        {"GR", "Καλώς ορίσατε!"}, {"HU", "Üdvözöljük!"}, {"BG", "Добре дошли!"}, {"RO", "Bine ati venit!"},
        {"CZ", "Vítejte!"}, {"CR", "Dobrodošli!"},
    };
    // Goes to the fifth label although it is filled second: the order on the screen comes from the
    // array in ShowGDPRConsent, not from this method.
    accept = {
        {"EN", "Accept"}, {"FR", "Accepter"}, {"DE", "Akzeptieren"}, {"ES", "Aceptar"}, {"IT", "Accetta"},
        {"NL", "Accepteren"}, {"PT", "Aceitar"}, {"PL", "Akceptuj"}, {"GR", "Αποδοχή"}, {"HU", "Elfogadás"},
        {"BG", "Приемане"}, {"RO", "Acceptați"}, {"CZ", "Přijmout"}, {"CR", "Prihvati"},
    };
    // Goes to the third label. The sentence in tocontinueplaying names the same document, so
    // renaming it means changing both maps, language by language.
    termsofservice = {
        {"EN", "Terms of Service"}, {"FR", "Conditions d'utilisation"}, {"DE", "Nutzungsbedingungen"},
        {"ES", "Términos de servicio"}, {"IT", "Termini di servizio"}, {"NL", "Servicevoorwaarden"},
        {"PT", "Termos de serviço"}, {"PL", "Warunki usługi"}, {"GR", "Όροι χρήσης"},
        {"HU", "Szolgáltatás feltételei"}, {"BG", "Условия за ползване"}, {"RO", "Termenii serviciului"},
        {"CZ", "Smluvní podmínky"}, {"CR", "Uvjeti pružanja usluge"},
    };
    // Goes to the fourth label. As in the other maps, the GR, BG and RO entries are drawn in the
    // built-in face, since NeedsBuiltinFont looks at the code and not at the text.
    privacypolicy = {
        {"EN", "Privacy Policy"}, {"FR", "Politique de confidentialité"}, {"DE", "Datenschutz-Bestimmungen"},
        {"ES", "Política de privacidad"}, {"IT", "Politica sulla riservatezza"}, {"NL", "Privacybeleid"},
        {"PT", "Política de Privacidade"}, {"PL", "Polityka prywatności"}, {"GR", "Πολιτική Απορρήτου"},
        {"HU", "Adatvédelmi irányelvek"}, {"BG", "Правила за поверителност"}, {"RO", "Politica de confidentialitate"},
        {"CZ", "Zásady ochrany osobních údajů"}, {"CR", "Pravila o privatnosti"},
    };
    // Goes to the second label. Adjacent literals are joined with nothing between them, so the
    // space that ends each first half belongs to the sentence: without it the English text would
    // say "read ourPrivacy Policy". Nothing is filled in at run time; each sentence is shown as it
    // stands.
    tocontinueplaying = {
        {"EN", "To continue playing, you need to confirm that you agree to our Terms of Service and have read our "
               "Privacy Policy"},
        {"FR", "Pour continuer à jouer, vous devez confirmer que vous acceptez nos conditions d'utilisation et que "
               "vous avez lu notre politique de confidentialité"},
        {"DE", "Um weiter spielen zu können, müssen Sie bestätigen, dass Sie unseren Nutzungsbedingungen zustimmen "
               "und unsere Datenschutzrichtlinie gelesen haben"},
        {"ES", "Para continuar jugando, debe confirmar que acepta nuestros Términos de Servicio y que ha leído "
               "nuestra Política de Privacidad."},
        {"IT", "Per continuare a giocare, è necessario confermare l'accettazione dei nostri Termini di servizio e "
               "aver letto la nostra Informativa sulla privacy"},
        {"NL", "Om door te spelen, moet je bevestigen dat je akkoord gaat met onze Servicevoorwaarden en ons "
               "Privacybeleid hebt gelezen"},
        {"PT", "Para continuar jogando, você precisa confirmar que concorda com nossos Termos de Serviço e leu "
               "nossa Política de Privacidade."},
        {"PL", "Aby kontynuować grę, musisz potwierdzić, że akceptujesz nasze Warunki korzystania z usługi i "
               "zapoznasz się z naszą Polityką prywatności"},
        {"GR", "Για να συνεχίσετε να παίζετε, πρέπει να επιβεβαιώσετε ότι συμφωνείτε με τους Όρους Παροχής "
               "Υπηρεσιών και να διαβάσετε την Πολιτική Προστασίας Προσωπικών Δεδομένων"},
        {"HU", "A játék folytatásához meg kell erősítenie, hogy elfogadja az Általános Szerződési Feltételeinket, "
               "és elolvasta adatvédelmi szabályzatunkat"},
        {"BG", "За да продължите да играете, трябва да потвърдите, че сте съгласни с Общите ни условия и сте "
               "прочели нашата Декларация за поверителност"},
        {"RO", "Pentru a continua să jucați, trebuie să confirmați că sunteți de acord cu Termenii și condițiile "
               "și că ați citit Politica noastră de confidențialitate"},
        {"CZ", "Chcete-li pokračovat v přehrávání, musíte potvrdit souhlas s našimi smluvními podmínkami a přečíst "
               "si naše zásady ochrany osobních údajů"},
        {"CR", "Da biste nastavili reprodukciju, morate potvrditi prihvaćanje naših Uvjeta pružanja usluge i "
               "pročitajte naše Pravila o privatnosti"},
    };
}
