#define FP highp

// Two-sided Phong: a fragment seen from the back of its triangle is lit with
// the reversed normal, so faces wound either way look alike.

varying FP vec3 worldPosition;
varying FP vec3 worldNormal;

uniform FP vec3 ka;
uniform FP vec3 kd;
uniform FP vec3 ks;
uniform FP float shininess;
uniform FP vec3 eyePosition;

const int MAX_LIGHTS = 8;
const int TYPE_POINT = 0;
const int TYPE_DIRECTIONAL = 1;
const int TYPE_SPOT = 2;
struct Light {
    int type;
    FP vec3 position;
    FP vec3 color;
    FP float intensity;
    FP vec3 direction;
    FP float constantAttenuation;
    FP float linearAttenuation;
    FP float quadraticAttenuation;
    FP float cutOffAngle;
};
uniform Light lights[MAX_LIGHTS];
uniform int lightCount;

void main()
{
    FP vec3 n = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    FP vec3 v = normalize(eyePosition - worldPosition);
    FP vec3 diffuseSum = vec3(0.0);
    FP vec3 specularSum = vec3(0.0);
    for (int i = 0; i < MAX_LIGHTS; ++i) {
        if (i >= lightCount)
            break;
        FP vec3 s;
        FP float att = 1.0;
        if (lights[i].type != TYPE_DIRECTIONAL) {
            s = lights[i].position - worldPosition;
            FP float d = length(s);
            s = normalize(s);
            FP float c = lights[i].constantAttenuation;
            FP float l = lights[i].linearAttenuation;
            FP float q = lights[i].quadraticAttenuation;
            if (c != 0.0 || l != 0.0 || q != 0.0)
                att = 1.0 / (c + l * d + q * d * d);
            if (lights[i].type == TYPE_SPOT
                && degrees(acos(dot(-s, normalize(lights[i].direction)))) > lights[i].cutOffAngle)
                att = 0.0;
        } else {
            s = normalize(-lights[i].direction);
        }
        FP float diffuse = max(dot(s, n), 0.0);
        FP float specular = 0.0;
        if (diffuse > 0.0 && shininess > 0.0) {
            FP vec3 r = reflect(-s, n);
            specular = (shininess + 2.0) / 2.0 * pow(max(dot(r, v), 0.0), shininess);
        }
        diffuseSum += att * lights[i].intensity * diffuse * lights[i].color;
        specularSum += att * lights[i].intensity * specular * lights[i].color;
    }
    gl_FragColor = vec4(ka + kd * diffuseSum + ks * specularSum, 1.0);
}
